#include "UICategories/CAAnimationExtension.h"

#include "Platform/UI/RotationAnimation.h"

pf::RotationAnimation *CAAnimationExtension::infiniteRotateZWithClockwise(pf::View *view, const QString &key,
                                                                          bool clockwise, double duration)
{
    if (!view)
        return nullptr;
    return pf::RotationAnimation::add(view, key, duration, clockwise);
}

pf::RotationAnimation *CAAnimationExtension::activityIndicatorAnimation(pf::View *view, const QString &key)
{
    return infiniteRotateZWithClockwise(view, key, true, kActivityIndicatorDuration);
}
