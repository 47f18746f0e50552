#include "UICategories/ModalTiltAnimation.h"

#include "UICategories/ModalSnapshotView.h"

#include <algorithm>

namespace {

constexpr double kStepDuration = ModalTiltAnimation::kGroupDuration / 2;
constexpr double kSecondStepBegin = ModalTiltAnimation::kGroupDuration * 0.35;

} // namespace

ModalTiltAnimation::ModalTiltAnimation(ModalSnapshotView *view, const ModalTilt &from,
                                       const ModalTilt &middle, const ModalTilt &to)
    : m_view(view), m_from(from), m_middle(middle), m_to(to), m_curve(QEasingCurve::BezierSpline)
{
    // The platform's ease-in-ease-out timing.
    m_curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
}

ModalTiltAnimation *ModalTiltAnimation::play(ModalSnapshotView *view, const ModalTilt &from,
                                              const ModalTilt &middle, const ModalTilt &to)
{
    auto *animation = new ModalTiltAnimation(view, from, middle, to);
    connect(animation, &pf::Animation::finished, animation, &QObject::deleteLater);
    animation->start();
    return animation;
}

ModalTilt ModalTiltAnimation::poseAt(double seconds) const
{
    const auto progress = [this](double elapsed) {
        return m_curve.valueForProgress(std::clamp(elapsed / kStepDuration, 0.0, 1.0));
    };
    const ModalTilt first = ModalTilt::interpolated(m_from, m_middle, progress(seconds));
    if (seconds < kSecondStepBegin)
        return first;
    const ModalTilt secondFrom = ModalTilt::interpolated(m_from, m_middle, progress(kSecondStepBegin));
    return ModalTilt::interpolated(secondFrom, m_to, progress(seconds - kSecondStepBegin));
}

bool ModalTiltAnimation::advance(qint64 elapsedMs)
{
    const double seconds = double(elapsedMs) / 1000;
    if (m_view)
        m_view->setTilt(poseAt(seconds));
    return !m_view || seconds >= kGroupDuration;
}

void ModalTiltAnimation::complete()
{
    if (m_view)
        m_view->setTilt(m_to);
}
