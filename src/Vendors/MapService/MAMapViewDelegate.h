#pragma once

#include "Vendors/MapService/MAAnnotation.h"

class MAAnnotationView;
class MAMapView;
class MAUserLocation;

// What the map asks of and tells its owner, on the GUI thread.
class MAMapViewDelegate
{
public:
    virtual ~MAMapViewDelegate() = default;

    // The view that marks the annotation; nullptr lets the map use its own (as for the user's
    // position, which then shows the map's user-location image).
    virtual MAAnnotationView *mapViewViewForAnnotation(MAMapView *mapView, const MAAnnotationPtr &annotation)
    {
        (void)mapView;
        (void)annotation;
        return nullptr;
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
};
