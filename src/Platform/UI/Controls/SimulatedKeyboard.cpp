#include "Platform/UI/Controls/SimulatedKeyboard.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/KeyboardView.h"
#include "Platform/UI/Controls/TextInputResponder.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"

#include <algorithm>

namespace pf {

SimulatedKeyboard &SimulatedKeyboard::shared()
{
    static SimulatedKeyboard *keyboard = new SimulatedKeyboard;
    return *keyboard;
}

SimulatedKeyboard::SimulatedKeyboard() = default;

QRectF SimulatedKeyboard::shownFrame(const View *panel) const
{
    const QSizeF screen = Screen::main().size();
    // A panel is as high as its own frame: an empty one (a reply bar's voice state) leaves no
    // keyboard on screen.
    const qreal height = panel && panel != m_view ? std::max<qreal>(0, panel->frame().height()) : kHeight;
    return QRectF(0, screen.height() - height, screen.width(), height);
}

QRectF SimulatedKeyboard::hiddenFrame(const View *panel) const
{
    return shownFrame(panel).translated(0, shownFrame(panel).height());
}

QRectF SimulatedKeyboard::frame() const
{
    return m_visible ? shownFrame(m_panel) : hiddenFrame(m_panel);
}

View *SimulatedKeyboard::wantedPanel()
{
    TextInputResponder *input = FirstResponder::current();
    if (View *own = input ? input->inputView() : nullptr)
        return own;
    if (!m_view)
        m_view = new KeyboardView(Window::keyWindow());
    m_view->setKeyboardType(input ? input->keyboardType() : KeyboardType::Default);
    return m_view;
}

void SimulatedKeyboard::inputDidBegin()
{
    m_hideCheckPending = false;
    if (!m_visible)
        slide(true);
    else
        reloadInputViews();
}

void SimulatedKeyboard::inputDidEnd()
{
    // Another input may take over in the same turn (moving from field to field): hide only if
    // none did.
    if (m_hideCheckPending)
        return;
    m_hideCheckPending = true;
    MainQueue::post(this, [this] {
        if (!m_hideCheckPending)
            return;
        m_hideCheckPending = false;
        if (m_visible && !FirstResponder::current())
            slide(false);
    });
}

void SimulatedKeyboard::reloadInputViews()
{
    if (m_visible && wantedPanel() != m_panel)
        swapPanel();
}

void SimulatedKeyboard::placeView(View *panel)
{
    // An input edited outside any window brings up no panel: a view without a parent would show
    // as a window of its own.
    Window *window = Window::keyWindow();
    if (!window)
        return;
    if (panel->superview() != window)
        window->addSubview(panel);
    window->bringSubviewToFront(panel);
    panel->setHidden(false);
}

void SimulatedKeyboard::slide(bool show)
{
    View *panel = show ? wantedPanel() : m_panel.data();
    if (!panel) {
        hideWithoutPanel();
        return;
    }
    const QRectF begin = show ? hiddenFrame(panel) : shownFrame(panel);
    const QRectF end = show ? shownFrame(panel) : hiddenFrame(panel);
    m_visible = show;
    m_panel = panel;
    const int slide = ++m_slide;
    // It slides out where it came up: by the time editing ends, another window may be the key one.
    if (show)
        placeView(panel);
    post(WillChangeFrameNotification, begin, end);
    post(show ? WillShowNotification : WillHideNotification, begin, end);
    QPointer<View> moving(panel);
    ViewAnimation::performWithoutAnimation([moving, begin] { moving->setFrame(begin); });
    ViewAnimation::animate(
        kAnimationSeconds, 0, ViewAnimation::CurveEaseInOut,
        [moving, end] {
            if (moving)
                moving->setFrame(end);
        },
        [this, slide, show, begin, end, moving](bool) {
            if (slide != m_slide)
                return;
            // An input's own panel leaves the window with the keyboard; the key panel stays, hidden below.
            if (!show && moving && moving != m_view)
                moving->removeFromSuperview();
            post(DidChangeFrameNotification, begin, end);
            post(show ? DidShowNotification : DidHideNotification, begin, end);
        });
}

void SimulatedKeyboard::hideWithoutPanel()
{
    // The panel shown was deleted: nothing is left to slide, but the keyboard must still count as
    // hidden (or the next input would only change its frame) and observers must still lower their bars.
    const QRectF begin = frame();
    const QRectF end = hiddenFrame(nullptr);
    m_visible = false;
    ++m_slide;
    for (const QString &name : {WillChangeFrameNotification, WillHideNotification, DidChangeFrameNotification,
                                DidHideNotification})
        post(name, begin, end);
}

void SimulatedKeyboard::swapPanel()
{
    View *panel = wantedPanel();
    const QRectF begin = shownFrame(m_panel);
    const QRectF end = shownFrame(panel);
    QPointer<View> old = m_panel;
    m_panel = panel;
    ++m_slide;
    post(WillChangeFrameNotification, begin, end);
    placeView(panel);
    ViewAnimation::performWithoutAnimation([panel, end] { panel->setFrame(end); });
    if (old && old != m_view)
        old->removeFromSuperview();
    else if (old)
        old->setHidden(true);
    post(DidChangeFrameNotification, begin, end);
}

void SimulatedKeyboard::post(const QString &name, const QRectF &begin, const QRectF &end) const
{
    NotificationCenter::defaultCenter().post(name, {},
                                             {{FrameBeginUserInfoKey, begin},
                                              {FrameEndUserInfoKey, end},
                                              {AnimationDurationUserInfoKey, kAnimationSeconds},
                                              {AnimationCurveUserInfoKey, kAnimationCurve}});
}

} // namespace pf
