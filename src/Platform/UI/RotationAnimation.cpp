#include "Platform/UI/RotationAnimation.h"

#include "Platform/UI/View.h"

#include <QtMath>

namespace pf {

RotationAnimation::RotationAnimation(View *view, double secondsPerTurn, bool clockwise,
                                     int repeatCount)
    : Animation(view), m_view(view), m_base(view->transform()),
      m_periodMs(qMax<qint64>(1, qRound64(secondsPerTurn * 1000))), m_clockwise(clockwise),
      m_repeatCount(repeatCount)
{
    connect(this, &Animation::finished, this, [this] {
        restore();
        deleteLater();
    });
}

RotationAnimation::~RotationAnimation() = default;

RotationAnimation *RotationAnimation::add(View *view, const QString &key, double secondsPerTurn,
                                          bool clockwise, int repeatCount)
{
    if (!view)
        return nullptr;
    remove(view, key);
    auto *animation = new RotationAnimation(view, secondsPerTurn, clockwise, repeatCount);
    animation->setObjectName(key);
    animation->start();
    return animation;
}

void RotationAnimation::remove(View *view, const QString &key)
{
    if (!view)
        return;
    const auto animations = view->findChildren<RotationAnimation *>(key, Qt::FindDirectChildrenOnly);
    for (RotationAnimation *animation : animations) {
        // Detached at once so that has() answers false before the deferred deletion.
        animation->setParent(nullptr);
        if (animation->isRunning())
            animation->stop();
        else
            animation->deleteLater();
    }
}

bool RotationAnimation::has(const View *view, const QString &key)
{
    if (!view)
        return false;
    const auto animations = view->findChildren<RotationAnimation *>(key, Qt::FindDirectChildrenOnly);
    for (const RotationAnimation *animation : animations) {
        if (animation->isRunning())
            return true;
    }
    return false;
}

bool RotationAnimation::advance(qint64 elapsedMs)
{
    if (!m_view)
        return true;
    const qint64 turns = elapsedMs / m_periodMs;
    if (m_repeatCount != kRepeatForever && turns >= qMax(1, m_repeatCount))
        return true;
    const qreal fraction = qreal(elapsedMs % m_periodMs) / qreal(m_periodMs);
    const qreal angle = 2 * M_PI * fraction * (m_clockwise ? 1 : -1);
    QTransform turn;
    turn.rotateRadians(angle);
    m_view->applyAnimatedValue(ViewProperty::Transform, QVariant::fromValue(turn * m_base));
    return false;
}

void RotationAnimation::complete()
{
    restore();
}

void RotationAnimation::restore()
{
    if (m_view)
        m_view->applyAnimatedValue(ViewProperty::Transform, QVariant::fromValue(m_base));
}

} // namespace pf
