#include "UICommon/Toasts/JurvanToastBounceOutAnimation.h"

// The factors and inner key times are the single-precision values the bounce was tuned with.
JurvanToastBounceOutAnimation::JurvanToastBounceOutAnimation(pf::View *view)
    : ScaleKeyframeAnimation(view,
                             {{1, 0}, {qreal(0.8f), qreal(0.1f)}, {qreal(1.2f), qreal(0.4f)}, {qreal(0.1f), 1}},
                             {easeIn(), easeOut(), easeIn()}, kDuration)
{
}

JurvanToastBounceOutAnimation *JurvanToastBounceOutAnimation::animation(pf::View *view)
{
    return new JurvanToastBounceOutAnimation(view);
}
