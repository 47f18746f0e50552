#pragma once

#include "Platform/UI/GestureRecognizer.h"

namespace pf {

// Follows two fingers: the scale is their distance relative to the distance when they went
// down, the velocity its change per second. Needs touch input (a mouse has one pointer); the
// view it is added to is switched to accept touch events.
class PinchGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    explicit PinchGestureRecognizer(QObject *parent = nullptr);

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    qreal velocity() const { return m_velocity; }
    bool needsTouchEvents() const override { return true; }

    static constexpr qreal kHysteresis = 5;

protected:
    void touchesBegan(const QList<Touch> &touches) override;
    void touchesMoved(const QList<Touch> &touches) override;
    void touchesEnded(const QList<Touch> &touches) override;
    void reset() override;

private:
    qreal spread() const;

    qreal m_initialSpread = 0;
    qreal m_scale = 1;
    qreal m_velocity = 0;
    qint64 m_lastTime = 0;
};

} // namespace pf
