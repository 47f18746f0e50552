#include "ViewControllers/BaseViewController/KeyboardInsetFollower.h"

qreal KeyboardInsetFollower::willShow(qreal keyboardHeight)
{
    const qreal change = keyboardHeight - m_added;
    m_added = keyboardHeight;
    return change;
}

qreal KeyboardInsetFollower::willHide()
{
    const qreal change = -m_added;
    m_added = 0;
    return change;
}
