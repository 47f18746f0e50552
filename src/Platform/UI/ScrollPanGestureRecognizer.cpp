#include "Platform/UI/ScrollPanGestureRecognizer.h"

namespace pf {

ScrollPanGestureRecognizer::ScrollPanGestureRecognizer(Notification touchDown, Notification touchUp,
                                                       QObject *parent)
    : PanGestureRecognizer(parent), m_touchDown(std::move(touchDown)), m_touchUp(std::move(touchUp))
{
}

void ScrollPanGestureRecognizer::touchesBegan(const QList<Touch> &touches)
{
    const bool first = numberOfTouches() == touches.size();
    PanGestureRecognizer::touchesBegan(touches);
    if (first && m_touchDown)
        m_touchDown();
}

void ScrollPanGestureRecognizer::touchesEnded(const QList<Touch> &touches)
{
    PanGestureRecognizer::touchesEnded(touches);
    if (numberOfTouches() == touches.size() && m_touchUp)
        m_touchUp();
}

} // namespace pf
