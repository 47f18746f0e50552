#pragma once

#include "Platform/UI/Animation.h"
#include "UICategories/ModalTilt.h"

#include <QEasingCurve>
#include <QPointer>

class ModalSnapshotView;

// The transform group of the push-back and pop-front transitions on a snapshot: a first step
// from a start pose to a middle pose over half the group's time, and a second step to the end
// pose that begins at 0.35 of the group's time from whatever pose is shown then, also over half
// the time. Both ease in and out; the end pose stays. Deletes itself when it ends.
class ModalTiltAnimation : public pf::Animation
{
    Q_OBJECT

public:
    // Single precision, as the transitions were tuned with.
    static constexpr double kGroupDuration = double(0.6f);

    static ModalTiltAnimation *play(ModalSnapshotView *view, const ModalTilt &from,
                                     const ModalTilt &middle, const ModalTilt &to);

protected:
    bool advance(qint64 elapsedMs) override;
    void complete() override;

private:
    ModalTiltAnimation(ModalSnapshotView *view, const ModalTilt &from, const ModalTilt &middle,
                       const ModalTilt &to);
    ModalTilt poseAt(double seconds) const;

    QPointer<ModalSnapshotView> m_view;
    ModalTilt m_from;
    ModalTilt m_middle;
    ModalTilt m_to;
    QEasingCurve m_curve;
};
