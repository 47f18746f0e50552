#pragma once

#include "Vendors/MapService/MapCoordinateConverter.h"

#include <QString>

#include <memory>

// Something the map marks at a coordinate: a point the application adds, or the user's own
// position. The map knows annotations by identity.
class MAAnnotation
{
public:
    virtual ~MAAnnotation() = default;

    virtual MapPoint coordinate() const = 0;
    // Shown in the callout; empty for none.
    virtual QString title() const { return {}; }
};

using MAAnnotationPtr = std::shared_ptr<MAAnnotation>;
