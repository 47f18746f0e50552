#pragma once

#include "Platform/Foundation/Timer.h"
#include "Platform/UI/GestureRecognizer.h"

namespace pf {

// Begins when the fingers have stayed put for the minimum duration, then follows them until
// they lift.
class LongPressGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    explicit LongPressGestureRecognizer(QObject *parent = nullptr);

    double minimumPressDuration() const { return m_minimumPressDuration; }
    void setMinimumPressDuration(double seconds) { m_minimumPressDuration = seconds; }
    qreal allowableMovement() const { return m_allowableMovement; }
    void setAllowableMovement(qreal points) { m_allowableMovement = points; }
    int numberOfTouchesRequired() const { return m_touchesRequired; }
    void setNumberOfTouchesRequired(int touches) { m_touchesRequired = qMax(1, touches); }

protected:
    void touchesBegan(const QList<Touch> &touches) override;
    void touchesMoved(const QList<Touch> &touches) override;
    void touchesEnded(const QList<Touch> &touches) override;
    void reset() override;

private:
    double m_minimumPressDuration = 0.5;
    qreal m_allowableMovement = 10;
    int m_touchesRequired = 1;
    QPointF m_start;
    Timer m_timer; // a run-loop timer, so that tests hold a press on manual time
};

} // namespace pf
