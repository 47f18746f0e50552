/*
 * Supplies the maps' pin views, taking a used one from the map's reuse queue before making a new
 * one, and switches their image between the two looks.
 */
#include "ViewControllers/Shared/Map/MapPinView.h"

#include "Platform/UI/Images/ImageCatalog.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MAMapView.h"

MAAnnotationView *MapPinView::dequeue(MAMapView *mapView, const MAAnnotationPtr &annotation)
{
    MAAnnotationView *view = mapView->dequeueReusableAnnotationViewWithIdentifier(PointReuseIdentifier);
    if (!view)
        view = new MAAnnotationView(annotation, PointReuseIdentifier);
    view->setCanShowCallout(false);
    view->setDraggable(false);
    // A reused view may still be blue from the pin it showed before, so its look is reset every
    // time.
    setSelectedLook(view, false);
    view->setCenterOffset(kPinCenterOffset);
    return view;
}

void MapPinView::setSelectedLook(MAAnnotationView *view, bool selected)
{
    view->setImage(pf::ImageCatalog::shared().named(selected ? BluePinImageName : RedPinImageName));
}
