#include "UICommon/Toasts/JurvanToastBounceInAnimation.h"

// The factors and inner key times are the single-precision values the bounce was tuned with.
JurvanToastBounceInAnimation::JurvanToastBounceInAnimation(pf::View *view)
    : ScaleKeyframeAnimation(view,
                             {{qreal(0.1f), 0}, {qreal(1.2f), qreal(0.6f)}, {qreal(0.8f), qreal(0.9f)}, {1, 1}},
                             {easeIn(), easeOut(), easeIn()}, kDuration)
{
}

JurvanToastBounceInAnimation *JurvanToastBounceInAnimation::animation(pf::View *view)
{
    return new JurvanToastBounceInAnimation(view);
}
