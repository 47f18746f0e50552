#pragma once

#include <QPointF>

class QEvent;
class QWidget;

namespace pf {

class View;

// Tells the tap that begins editing a text input from a touch that only passes over it. As on
// the phone, editing begins as the finger lifts where it went down: begun on the press, the
// keyboard would rise and move the form under a finger still down. A touch that moves further
// than a tap may (a drag or a scroll that starts on the input) begins nothing. Points are in the
// input's own coordinates.
class EditingTap
{
public:
    static constexpr qreal kAllowableMovement = 10;

    void press(const QPointF &point);
    void move(const QPointF &point);
    // Answers whether the lift ends a tap that began on the input.
    bool release(const QPointF &point);
    void cancel() { m_down = false; }

    // The same for a mouse event that `receiver` (the input or a widget inside it) got; answers
    // whether it is the lift that ends a tap.
    bool follow(const QEvent *event, const View *input, const QWidget *receiver);
    static bool isMouseEvent(const QEvent *event);

private:
    bool m_down = false;
    QPointF m_start;
};

} // namespace pf
