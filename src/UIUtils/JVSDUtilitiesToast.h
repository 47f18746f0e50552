#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace pf {
class View;
} // namespace pf

// The one transient message box of the application: a dark rounded box of 210 x 54 points with
// up to two lines of white text, over a screen. Showing a toast first takes away the one on
// screen at once, so its timer never fires: its completion never runs and its notification is
// never posted. Calls from another thread are handed to the GUI thread.
class JVSDUtilitiesToast
{
public:
    using Completion = std::function<void()>;

    static inline const QString ToastViewRemovedFromSuperViewNotification =
        QStringLiteral("Notification_ToastViewRemovedFromSuperView");
    static constexpr int kToastLabelTag = 13122010;
    static constexpr qreal kToastWidth = 210;
    static constexpr qreal kToastHeight = 54;
    // How long a toast stays when its caller has no reason to choose otherwise.
    static constexpr float kDefaultSeconds = 2.0f;
    // Gravities callers pass; any value but top and centre places the box near the bottom.
    static constexpr unsigned kGravityTop = 1;
    static constexpr unsigned kGravityCenter = 2;
    static constexpr unsigned kGravityBottom = 3;
    // What a tap says when the screen it opens is not in the application yet.
    static inline const QString kUnavailableText = QStringLiteral("该功能暂未开放");

    JVSDUtilitiesToast() = delete;

    // Removed after the duration, then ToastViewRemovedFromSuperViewNotification is posted.
    static void showToastInView(pf::View *view, const QString &text, float duration, unsigned gravity);
    // Removed after the duration, then the completion runs on a later turn of the main queue;
    // no notification, with or without a completion.
    static void showToastInView(pf::View *view, const QString &text, float duration, unsigned gravity,
                                const Completion &completionBlock);
    // Stays until removeToastFromParentView or the next toast.
    static void showToastInView(pf::View *view, const QString &text, unsigned gravity);
    // kUnavailableText for 2 s in the centre of the view, so a tap never seems to do nothing.
    static void showUnavailableInView(pf::View *view);
    // Takes away the toast on screen, if any, at once.
    static void removeToastFromParentView();

    // The current toast view (made when there is none), placed by the gravity in the main
    // screen's application frame and showing the text. GUI thread.
    static pf::View *toastViewForGravity(unsigned gravity, const QString &text);
    // The box's frame for a gravity on the main screen.
    static QRectF toastFrameForGravity(unsigned gravity);

private:
    struct Removal
    {
        float duration = 0;
        bool notifies = true;
        Completion completion;
    };
    static void show(pf::View *view, const QString &text, unsigned gravity, const std::optional<Removal> &removal);
    static void removeToastFromParentViewByTimer(const Removal &removal);
};
