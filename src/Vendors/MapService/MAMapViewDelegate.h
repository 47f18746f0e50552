#pragma once

#include "Vendors/MapService/MAAnnotation.h"
#include "Vendors/MapService/MAUserTrackingMode.h"

#include <QList>

class MAAnnotationView;
class MAMapView;
class MAUserLocation;

// What the map asks of and tells its owner, on the GUI thread.
class MAMapViewDelegate
{
public:
    virtual ~MAMapViewDelegate() = default;

    // The region settled after a change by code or by the user's fingers.
    virtual void mapViewRegionDidChangeAnimated(MAMapView *mapView, bool animated)
    {
        (void)mapView;
        (void)animated;
    }
    // The view that marks the annotation; nullptr lets the map use its own (as for the user's
    // position, which then shows the map's user-location representation).
    virtual MAAnnotationView *mapViewViewForAnnotation(MAMapView *mapView, const MAAnnotationPtr &annotation)
    {
        (void)mapView;
        (void)annotation;
        return nullptr;
    }
    // Views just made for annotations coming into sight, after they were placed.
    virtual void mapViewDidAddAnnotationViews(MAMapView *mapView, const QList<MAAnnotationView *> &views)
    {
        (void)mapView;
        (void)views;
    }
    virtual void mapViewDidSelectAnnotationView(MAMapView *mapView, MAAnnotationView *view)
    {
        (void)mapView;
        (void)view;
    }
    virtual void mapViewDidDeselectAnnotationView(MAMapView *mapView, MAAnnotationView *view)
    {
        (void)mapView;
        (void)view;
    }
    // A new position of the user arrived.
    virtual void mapViewDidUpdateUserLocation(MAMapView *mapView, MAUserLocation *userLocation, bool updatingLocation)
    {
        (void)mapView;
        (void)userLocation;
        (void)updatingLocation;
    }
    virtual void mapViewDidChangeUserTrackingMode(MAMapView *mapView, MAUserTrackingMode mode, bool animated)
    {
        (void)mapView;
        (void)mode;
        (void)animated;
    }
};
