#include "Platform/UI/Controls/SimulatedKeyboard.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/KeyboardView.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewAnimation.h"
#include "Platform/UI/Window.h"

namespace pf {

SimulatedKeyboard &SimulatedKeyboard::shared()
{
    static SimulatedKeyboard *keyboard = new SimulatedKeyboard;
    return *keyboard;
}

SimulatedKeyboard::SimulatedKeyboard() = default;

QRectF SimulatedKeyboard::shownFrame() const
{
    const QSizeF screen = Screen::main().size();
    return QRectF(0, screen.height() - kHeight, screen.width(), kHeight);
}

QRectF SimulatedKeyboard::hiddenFrame() const
{
    const QSizeF screen = Screen::main().size();
    return QRectF(0, screen.height(), screen.width(), kHeight);
}

QRectF SimulatedKeyboard::frame() const
{
    return m_visible ? shownFrame() : hiddenFrame();
}

void SimulatedKeyboard::inputDidBegin()
{
    m_hideCheckPending = false;
    if (!m_visible)
        slide(true);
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

void SimulatedKeyboard::placeView()
{
    Window *window = Window::keyWindow();
    if (!m_view)
        m_view = new KeyboardView(window);
    if (window && m_view->superview() != window)
        window->addSubview(m_view);
    if (window)
        window->bringSubviewToFront(m_view);
}

void SimulatedKeyboard::slide(bool show)
{
    const QRectF begin = show ? hiddenFrame() : shownFrame();
    const QRectF end = show ? shownFrame() : hiddenFrame();
    m_visible = show;
    const int slide = ++m_slide;
    placeView();
    post(WillChangeFrameNotification, begin, end);
    post(show ? WillShowNotification : WillHideNotification, begin, end);
    ViewAnimation::performWithoutAnimation([this, begin] { m_view->setFrame(begin); });
    ViewAnimation::animate(
        kAnimationSeconds, 0, ViewAnimation::CurveEaseInOut, [this, end] { m_view->setFrame(end); },
        [this, slide, show, begin, end](bool) {
            if (slide != m_slide)
                return;
            post(DidChangeFrameNotification, begin, end);
            post(show ? DidShowNotification : DidHideNotification, begin, end);
        });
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
