#pragma once

#include "Platform/UI/View.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class JurvanToastView;

namespace pf {
class Window;
} // namespace pf

// The alert toasts: a card in the middle of the screen over a dark tint that covers the main
// window and takes every touch, one card at a time. Each card brings its duration (the tint and
// the card leave together after it), its way in and out (bounce or fade) and a callback that
// runs once the tint has gone. A card asked for while another is still coming in waits, then
// replaces it. A card asked for while the tint is fading out brings the tint back; every
// pending dismissed callback runs once, when the tint has really gone. Without a main window
// the toast runs its course unseen. One presenter per process; GUI thread.
class JurvanToast : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void()>;

    // Red, green and blue 17 with alpha 0.4.
    static inline const QColor TintColor = QColor::fromRgbF(17 / 255.0, 17 / 255.0, 17 / 255.0, 0.4);

    static JurvanToast &sharedInstance();

    // Queues the card, which the presenter then owns: a view that is also a JurvanToastView
    // (anything else is dropped when its turn comes). Shown at once unless a card is coming in.
    void showWithToastView(pf::View *view);
    // Ends what is on screen now: the tint and the card leave together. Queued cards stay.
    void dismissAll();

    pf::View *view() const { return m_view; }
    // The overlay; null until a toast was first shown.
    pf::View *wrapperWindow() const { return m_wrapperWindow; }
    bool isWrapperWindowShown() const { return m_windowState != WindowState::Hidden; }
    bool isShowingToast() const { return m_showingToast; }
    qsizetype queuedCount() const { return m_queue.size(); }

    // Text looks of the alerted cards: a centred paragraph with 6 points between lines, then
    // system 14 in the colour (skin "a" when invalid) or bold 18 in the colour (skin "d" when
    // invalid).
    static QVariantMap basicAttributes();
    static QVariantMap commonAttributesWithColor(const QColor &color = {});
    static QVariantMap markedAttributesWithColor(const QColor &color = {});

    // An alerted card of up to three lines; each line a QString, an AttributedText or nothing.
    static void showAlertedToastWithAttributedOrTitle(const QVariant &title, const QVariant &text,
                                                      const QVariant &detail, double duration,
                                                      unsigned animationType, const Completion &completion = {});
    // The same, bouncing.
    static void showAlertedToastWithTitle(const QString &title, const QString &text, const QString &detail,
                                          double duration, const Completion &completion = {});
    static void showAlertedToastWithAttributedTitle(const AttributedText &title, const AttributedText &text,
                                                    const AttributedText &detail, double duration,
                                                    const Completion &completion = {});

private:
    enum class WindowState { Hidden, Shown, Disappearing };

    JurvanToast();
    ~JurvanToast() override;

    void showQueuedToastView();
    void dequeueToastView();
    void setView(pf::View *view);
    void showWithDuration(double duration, unsigned animationType);
    static void startTimer(QTimer &timer, double seconds);

    void showToastViewWithAnimationType(unsigned type);
    void toastViewDidAppear();
    void dismissToastViewWithAnimationType(unsigned type);

    pf::View *ensureWrapperWindow();
    void showWindow();
    void resumeWindow();
    void dismissWindow();
    void wrapperWindowDidDisappear();
    void finishToast();
    void wrapperWindowDestroyed(QObject *overlay);
    // A card leaves the presenter's hands unless it waits in the queue again.
    void release(pf::View *card);

    QPointer<pf::View> m_wrapperWindow;
    QPointer<pf::Window> m_referencedWindow;
    QPointer<pf::View> m_view;
    QList<QPointer<pf::View>> m_queue;
    QTimer m_windowTimer;
    QTimer m_toastViewTimer;
    unsigned m_toastViewAnimationType = 0;
    WindowState m_windowState = WindowState::Hidden;
    // Tells a finished fade-out whether it still stands (no card brought the tint back since).
    quint64 m_windowGeneration = 0;
    bool m_showingToast = false;
    QList<Completion> m_pendingCompletions;
};
