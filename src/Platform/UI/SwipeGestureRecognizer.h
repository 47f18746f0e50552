/*
 * Declares a recogniser set up with directions and a finger count; touchesBegan() records the
 * start point and time that touchesMoved() measures against.
 */
#pragma once

#include "Platform/UI/GestureRecognizer.h"

#include <QFlags>

namespace pf {

// Recognises a quick, mostly straight stroke in one of the allowed directions.
class SwipeGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    // Separate bits, so that several directions can be allowed at once.
    enum DirectionFlag { Right = 1 << 0, Left = 1 << 1, Up = 1 << 2, Down = 1 << 3 };
    Q_DECLARE_FLAGS(Direction, DirectionFlag)

    explicit SwipeGestureRecognizer(QObject *parent = nullptr);

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    int numberOfTouchesRequired() const { return m_touchesRequired; }
    // Zero or a negative count becomes 1.
    void setNumberOfTouchesRequired(int touches) { m_touchesRequired = qMax(1, touches); }

    // Measured along the axis of an allowed direction; exactly this distance is enough.
    static constexpr qreal kMinimumDistance = 50;
    // Counted from the latest touchesBegan(); a move at exactly this time still passes.
    static constexpr qint64 kMaximumDurationMs = 500;

protected:
    void touchesBegan(const QList<Touch> &touches) override;
    void touchesMoved(const QList<Touch> &touches) override;
    void touchesEnded(const QList<Touch> &touches) override;

private:
    Direction m_direction = Right;
    int m_touchesRequired = 1;
    QPointF m_start;
    qint64 m_startTime = 0;
};

} // namespace pf

// Lets flags be joined with |, as in Left | Right, into a Direction.
Q_DECLARE_OPERATORS_FOR_FLAGS(pf::SwipeGestureRecognizer::Direction)
