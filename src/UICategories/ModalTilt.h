#pragma once

#include <QTransform>

// A pose of the screen behind a push-back presentation, about its bottom centre: a tilt about
// the horizontal axis seen in perspective, then a scale and a move up. The poses in between two
// poses are found by interpolating these parts, so the tilt turns rather than skews.
struct ModalTilt
{
    static constexpr double kTiltRadians = 0.08726646259971647; // 5 degrees
    static constexpr double kBackScale = 0.95;
    static constexpr double kBackMove = -45;

    double angle = 0;       // radians about the x axis; the top goes away from the viewer
    double perspective = 0; // the m34 entry: -1 / the height of the view while tilted
    double scale = 1;
    double moveY = 0;

    static ModalTilt identity() { return {}; }
    // Tilted back by 5 degrees, seen from a distance of the view's height.
    static ModalTilt tilt(double height);
    // Scaled by 0.95, moved up 45 points and scaled by 0.95 again.
    static ModalTilt back();
    static ModalTilt interpolated(const ModalTilt &from, const ModalTilt &to, double progress);

    // Maps points given relative to the bottom centre.
    QTransform transform() const;

    bool operator==(const ModalTilt &other) const = default;
};
