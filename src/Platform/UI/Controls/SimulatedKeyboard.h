#pragma once

#include "Platform/UI/Controls/KeyboardView.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

namespace pf {

// The keyboard a text input brings up. It slides in at the bottom of the screen (216 points
// high) when an input begins editing and out when editing ends without another input taking
// over, posting the phone's notifications around the slide: "UIKeyboardWillChangeFrameNotification"
// and "UIKeyboardWillShowNotification" (or "...WillHide..."), then, when the slide is over,
// "UIKeyboardDidChangeFrameNotification" and "UIKeyboardDidShowNotification" (or "...DidHide...").
// Their user info holds the begin and end frames (screen coordinates), the duration and the
// animation curve under the phone's keys. Moving from one input to another posts nothing, unless
// the inputs show different panels: an input may have its own panel in place of the keys
// (its inputView), and a change of panel posts the change of frame.
class SimulatedKeyboard : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 216;
    static constexpr double kAnimationSeconds = 0.25;
    static constexpr int kAnimationCurve = 7;

    static inline const QString WillShowNotification = QStringLiteral("UIKeyboardWillShowNotification");
    static inline const QString DidShowNotification = QStringLiteral("UIKeyboardDidShowNotification");
    static inline const QString WillHideNotification = QStringLiteral("UIKeyboardWillHideNotification");
    static inline const QString DidHideNotification = QStringLiteral("UIKeyboardDidHideNotification");
    static inline const QString WillChangeFrameNotification = QStringLiteral("UIKeyboardWillChangeFrameNotification");
    static inline const QString DidChangeFrameNotification = QStringLiteral("UIKeyboardDidChangeFrameNotification");
    static inline const QString FrameBeginUserInfoKey = QStringLiteral("UIKeyboardFrameBeginUserInfoKey");
    static inline const QString FrameEndUserInfoKey = QStringLiteral("UIKeyboardFrameEndUserInfoKey");
    static inline const QString AnimationDurationUserInfoKey = QStringLiteral("UIKeyboardAnimationDurationUserInfoKey");
    static inline const QString AnimationCurveUserInfoKey = QStringLiteral("UIKeyboardAnimationCurveUserInfoKey");

    static SimulatedKeyboard &shared();

    // Shown, or sliding in.
    bool isVisible() const { return m_visible; }
    // Where the keyboard is (or is going), in screen coordinates.
    QRectF frame() const;
    // The key panel.
    KeyboardView *view() const { return m_view; }
    // What shows now: the key panel or an input's own panel.
    View *panel() const { return m_panel; }

    // From the first-responder bookkeeping.
    void inputDidBegin();
    void inputDidEnd();
    // The input being edited changed its panel.
    void reloadInputViews();

private:
    SimulatedKeyboard();
    void slide(bool show);
    void hideWithoutPanel();
    void swapPanel();
    View *wantedPanel();
    QRectF shownFrame(const View *panel) const;
    QRectF hiddenFrame(const View *panel) const;
    void placeView(View *panel);
    void post(const QString &name, const QRectF &begin, const QRectF &end) const;

    QPointer<KeyboardView> m_view;
    QPointer<View> m_panel;
    bool m_visible = false;
    bool m_hideCheckPending = false;
    int m_slide = 0; // counts slides, so that an overtaken slide posts no "did" notifications
};

} // namespace pf
