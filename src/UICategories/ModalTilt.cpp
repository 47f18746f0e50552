#include "UICategories/ModalTilt.h"

#include <cmath>

ModalTilt ModalTilt::tilt(double height)
{
    ModalTilt pose;
    pose.angle = kTiltRadians;
    pose.perspective = height > 0 ? -1.0 / height : 0;
    return pose;
}

ModalTilt ModalTilt::back()
{
    ModalTilt pose;
    pose.scale = kBackScale * kBackScale;
    pose.moveY = kBackMove * kBackScale;
    return pose;
}

ModalTilt ModalTilt::interpolated(const ModalTilt &from, const ModalTilt &to, double progress)
{
    const auto between = [progress](double a, double b) { return a + (b - a) * progress; };
    return {between(from.angle, to.angle), between(from.perspective, to.perspective),
            between(from.scale, to.scale), between(from.moveY, to.moveY)};
}

QTransform ModalTilt::transform() const
{
    // A point (x, y, 0) turned about the x axis lands at (x, y cos a, y sin a); the perspective
    // divides by w = 1 + z * m34. QTransform's third column carries that w.
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const QTransform turned(1, 0, 0, 0, cosine, sine * perspective, 0, 0, 1);
    return turned * QTransform(scale, 0, 0, scale, 0, moveY);
}
