#include "Platform/UI/PanGestureRecognizer.h"

#include <QLineF>

namespace pf {

namespace {
constexpr qint64 kVelocityWindowMs = 100;
} // namespace

PanGestureRecognizer::PanGestureRecognizer(QObject *parent) : GestureRecognizer(parent) {}

QPointF PanGestureRecognizer::translationInView(const View *view) const
{
    return vectorInView(m_lastCentroid - m_origin, view);
}

void PanGestureRecognizer::setTranslation(const QPointF &translation, const View *view)
{
    const QPointF inView = vectorInView(QPointF(1, 0), view);
    const QPointF inViewY = vectorInView(QPointF(0, 1), view);
    // Solve the view's linear map for the top-level vector of the given translation.
    const qreal det = inView.x() * inViewY.y() - inViewY.x() * inView.y();
    QPointF topLevel = translation;
    if (view && qAbs(det) > 1e-12) {
        topLevel = QPointF((translation.x() * inViewY.y() - inViewY.x() * translation.y()) / det,
                           (inView.x() * translation.y() - translation.x() * inView.y()) / det);
    }
    m_origin = m_lastCentroid - topLevel;
}

QPointF PanGestureRecognizer::velocityInView(const View *view) const
{
    return vectorInView(velocity(), view);
}

void PanGestureRecognizer::touchesBegan(const QList<Touch> &touches)
{
    const QPointF now = centroid();
    if (m_lastTouchCount == 0)
        m_origin = now;
    else
        m_origin += now - m_lastCentroid; // a finger joined: the centroid jumps, the pan does not
    m_lastCentroid = now;
    m_lastTouchCount = numberOfTouches();
    addSample(touches.first().timestamp);
    if (numberOfTouches() > m_maximumTouches && !isUnderWay())
        setState(State::Failed);
}

void PanGestureRecognizer::touchesMoved(const QList<Touch> &touches)
{
    if (numberOfTouches() != m_lastTouchCount) {
        // A finger lifted since: the centroid jumps, the pan does not.
        m_origin += centroid() - m_lastCentroid;
        m_lastTouchCount = numberOfTouches();
    }
    m_lastCentroid = centroid();
    addSample(touches.first().timestamp);
    if (isUnderWay()) {
        setState(State::Changed);
        return;
    }
    const bool enoughTouches = numberOfTouches() >= m_minimumTouches
        && numberOfTouches() <= m_maximumTouches;
    if (enoughTouches && QLineF(m_origin, m_lastCentroid).length() > kHysteresis)
        setState(State::Began);
}

void PanGestureRecognizer::touchesEnded(const QList<Touch> &touches)
{
    m_lastCentroid = centroid();
    addSample(touches.first().timestamp);
    const int remaining = numberOfTouches() - int(touches.size());
    if (remaining >= m_minimumTouches) {
        // One of several fingers lifted: keep panning from where the others are.
        m_lastTouchCount = remaining;
        return;
    }
    setState(isUnderWay() ? State::Ended : State::Failed);
}

void PanGestureRecognizer::reset()
{
    m_samples.clear();
    m_lastTouchCount = 0;
}

void PanGestureRecognizer::addSample(qint64 time)
{
    m_samples.append({time, m_lastCentroid});
    while (m_samples.size() > 2 && m_samples.first().time < time - kVelocityWindowMs)
        m_samples.removeFirst();
}

QPointF PanGestureRecognizer::velocity() const
{
    if (m_samples.size() < 2)
        return {};
    const Sample &last = m_samples.last();
    // The oldest sample inside the window; a finger that rested longer has no speed left.
    const Sample *first = nullptr;
    for (const Sample &sample : m_samples) {
        if (sample.time >= last.time - kVelocityWindowMs) {
            first = &sample;
            break;
        }
    }
    if (!first || first->time == last.time)
        return {};
    return (last.position - first->position) * 1000.0 / qreal(last.time - first->time);
}

} // namespace pf
