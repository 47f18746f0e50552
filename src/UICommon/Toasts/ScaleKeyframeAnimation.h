#pragma once

#include "Platform/UI/Animation.h"

#include <QEasingCurve>
#include <QList>
#include <QPointer>
#include <QTransform>

namespace pf {
class View;
} // namespace pf

// Keyframes of a uniform scale on a view, each segment with its own easing. The view's own
// transform is put back when the animation ends (or its view goes, which also ends it).
// Deletes itself once finished.
class ScaleKeyframeAnimation : public pf::Animation
{
    Q_OBJECT

public:
    struct Keyframe
    {
        qreal scale;
        qreal keyTime; // 0 to 1 of the duration
    };

    // The segments' easings: one fewer than the keyframes.
    ScaleKeyframeAnimation(pf::View *view, QList<Keyframe> keyframes, QList<QEasingCurve> easings, double seconds);

    // The scale shown at a moment, 0 to 1 of the duration.
    qreal scaleAt(qreal progress) const;

    static QEasingCurve easeIn();
    static QEasingCurve easeOut();

protected:
    bool advance(qint64 elapsedMs) override;
    void complete() override;

private:
    void applyScale(qreal scale);

    QPointer<pf::View> m_view;
    QTransform m_ownTransform;
    QList<Keyframe> m_keyframes;
    QList<QEasingCurve> m_easings;
    qint64 m_durationMs;
};
