#pragma once

#include <QString>

namespace pf {
class RotationAnimation;
class View;
} // namespace pf

// Endless turns about the view's centre, kept on the view under a key (adding under the same key
// replaces; pf::RotationAnimation::remove stops it).
class CAAnimationExtension
{
public:
    static constexpr double kActivityIndicatorDuration = 1.0;

    CAAnimationExtension() = delete;

    static pf::RotationAnimation *infiniteRotateZWithClockwise(pf::View *view, const QString &key, bool clockwise,
                                                               double duration);
    // The clockwise turn of one second of the spinners.
    static pf::RotationAnimation *activityIndicatorAnimation(pf::View *view, const QString &key);
};
