#pragma once

#include "Vendors/MapService/MAAnnotation.h"

#include <QPointF>
#include <QString>

class MAAnnotationView;
class MAMapView;

// The pin that the shop and service-provider maps put on a place: red, blue while selected,
// without callout, its tip on the point. Pins are reused through the map under one identifier.
class MapPinView
{
public:
    static inline const QString PointReuseIdentifier = QStringLiteral("pointReuseIndetifier");
    static inline const QString RedPinImageName = QStringLiteral("sp_annotation_red");
    static inline const QString BluePinImageName = QStringLiteral("sp_annotation_blue");
    // The pin's image stands above its point.
    static constexpr QPointF kPinCenterOffset = QPointF(0, -23);

    MapPinView() = delete;

    // A reused or new pin for the annotation, red, with no callout, not draggable.
    static MAAnnotationView *dequeue(MAMapView *mapView, const MAAnnotationPtr &annotation);
    static void setSelectedLook(MAAnnotationView *view, bool selected);
};
