#include "UICommon/Toasts/ScaleKeyframeAnimation.h"

#include "Platform/UI/View.h"

#include <cmath>

ScaleKeyframeAnimation::ScaleKeyframeAnimation(pf::View *view, QList<Keyframe> keyframes, QList<QEasingCurve> easings,
                                               double seconds)
    : m_view(view), m_ownTransform(view ? view->transform() : QTransform()), m_keyframes(std::move(keyframes)),
      m_easings(std::move(easings)), m_durationMs(std::llround(seconds * 1000))
{
    connect(this, &pf::Animation::finished, this, &QObject::deleteLater);
}

QEasingCurve ScaleKeyframeAnimation::easeIn()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
    return curve;
}

QEasingCurve ScaleKeyframeAnimation::easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

qreal ScaleKeyframeAnimation::scaleAt(qreal progress) const
{
    if (m_keyframes.isEmpty())
        return 1;
    if (progress <= m_keyframes.constFirst().keyTime)
        return m_keyframes.constFirst().scale;
    for (qsizetype i = 1; i < m_keyframes.size(); ++i) {
        const Keyframe &from = m_keyframes.at(i - 1);
        const Keyframe &to = m_keyframes.at(i);
        if (progress > to.keyTime)
            continue;
        const qreal span = to.keyTime - from.keyTime;
        const qreal local = span > 0 ? (progress - from.keyTime) / span : 1;
        const qreal eased = i - 1 < m_easings.size() ? m_easings.at(i - 1).valueForProgress(local) : local;
        return from.scale + (to.scale - from.scale) * eased;
    }
    return m_keyframes.constLast().scale;
}

bool ScaleKeyframeAnimation::advance(qint64 elapsedMs)
{
    if (!m_view || elapsedMs >= m_durationMs) {
        complete();
        return true;
    }
    applyScale(scaleAt(qreal(elapsedMs) / qreal(m_durationMs)));
    return false;
}

void ScaleKeyframeAnimation::complete()
{
    if (m_view)
        m_view->setTransform(m_ownTransform);
}

void ScaleKeyframeAnimation::applyScale(qreal scale)
{
    m_view->setTransform(QTransform::fromScale(scale, scale) * m_ownTransform);
}
