#pragma once

#include "Platform/UI/GestureRecognizer.h"

#include <QList>

namespace pf {

// Begins once the fingers have moved past a small distance; reports the translation since the
// touch went down and the velocity of the last tenth of a second, in points per second.
class PanGestureRecognizer : public GestureRecognizer
{
    Q_OBJECT

public:
    explicit PanGestureRecognizer(QObject *parent = nullptr);

    static constexpr qreal kHysteresis = 10;

    int minimumNumberOfTouches() const { return m_minimumTouches; }
    void setMinimumNumberOfTouches(int touches) { m_minimumTouches = qMax(1, touches); }
    int maximumNumberOfTouches() const { return m_maximumTouches; }
    void setMaximumNumberOfTouches(int touches) { m_maximumTouches = qMax(1, touches); }

    QPointF translationInView(const View *view) const;
    void setTranslation(const QPointF &translation, const View *view);
    QPointF velocityInView(const View *view) const;

protected:
    void touchesBegan(const QList<Touch> &touches) override;
    void touchesMoved(const QList<Touch> &touches) override;
    void touchesEnded(const QList<Touch> &touches) override;
    void reset() override;

private:
    struct Sample {
        qint64 time;
        QPointF position;
    };
    void addSample(qint64 time);
    QPointF velocity() const; // top-level pixels per second

    int m_minimumTouches = 1;
    int m_maximumTouches = 1 << 20;
    QPointF m_origin;      // top-level pixels where translation is zero
    QPointF m_lastCentroid;
    int m_lastTouchCount = 0;
    QList<Sample> m_samples;
};

} // namespace pf
