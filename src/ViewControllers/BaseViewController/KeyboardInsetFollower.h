#pragma once

#include <QtGlobal>

// How much of a list's bottom inset the keyboard takes: the keyboard's height while it shows,
// nothing once it hides. Each report answers the change to apply, so a keyboard that reports
// "will show" again, at the same or another height, never adds its height twice.
class KeyboardInsetFollower
{
public:
    // The keyboard shows (again) at this height.
    qreal willShow(qreal keyboardHeight);
    qreal willHide();
    qreal added() const { return m_added; }

private:
    qreal m_added = 0;
};
