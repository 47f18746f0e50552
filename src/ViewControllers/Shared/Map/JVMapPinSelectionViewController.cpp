/*
 * Keeps one data object as the selected one and makes the pins' colours follow it. A selection can
 * start in code through selectData or with the user's tap; both end in the map's select and
 * deselect callbacks, which update m_selectedData and repaint the pin. selectData finds its pin
 * with isSameData, while the callbacks compare pointers.
 */
#include "ViewControllers/Shared/Map/JVMapPinSelectionViewController.h"

#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MAPointAnnotation.h"
#include "ViewControllers/Shared/Map/MapPinView.h"

void JVMapPinSelectionViewController::selectData(const pf::CodingPtr &data, bool animated)
{
    // Recorded before the map is touched, so a select callback for this very object finds it
    // already selected and does not tell the delegate. Without a map the object is still
    // remembered, and its pin is dressed when its view is made.
    m_selectedData = data;
    if (!mapView())
        return;
    if (!data) {
        const QList<MAAnnotationPtr> selected = mapView()->selectedAnnotations();
        if (!selected.isEmpty())
            mapView()->deselectAnnotation(selected.first(), animated);
        return;
    }
    for (const MAAnnotationPtr &annotation : mapView()->annotations()) {
        const pf::CodingPtr pinned = dataOfPin(annotation);
        if (pinned && isSameData(pinned, data)) {
            mapView()->selectAnnotation(annotation, animated);
            return;
        }
    }
}

void JVMapPinSelectionViewController::dressSelectedPinView(MAAnnotationView *view, const pf::CodingPtr &data)
{
    Q_UNUSED(data);
    MapPinView::setSelectedLook(view, true);
}

MAAnnotationView *JVMapPinSelectionViewController::mapViewViewForAnnotation(MAMapView *mapView,
                                                                            const MAAnnotationPtr &annotation)
{
    // Annotations that are not point annotations get no pin from here.
    if (!std::dynamic_pointer_cast<MAPointAnnotation>(annotation))
        return nullptr;
    MAAnnotationView *view = MapPinView::dequeue(mapView, annotation);
    const pf::CodingPtr pinned = dataOfPin(annotation);
    // dequeue hands out a red pin, so the selected one has to be dressed again whenever its view
    // is made.
    if (pinned && pinned == m_selectedData)
        dressSelectedPinView(view, pinned);
    return view;
}

void JVMapPinSelectionViewController::mapViewDidSelectAnnotationView(MAMapView *mapView, MAAnnotationView *view)
{
    Q_UNUSED(mapView);
    const pf::CodingPtr pinned = dataOfPin(view->annotation());
    if (!pinned)
        return;
    // With A selected, a tap on B records B and tells the delegate once; selecting B again only
    // repaints the pin blue.
    if (pinned != m_selectedData) {
        m_selectedData = pinned;
        if (delegate())
            delegate()->mapViewControllerDidSelectData(this, m_selectedData);
    }
    MapPinView::setSelectedLook(view, true);
}

void JVMapPinSelectionViewController::mapViewDidDeselectAnnotationView(MAMapView *mapView, MAAnnotationView *view)
{
    Q_UNUSED(mapView);
    const pf::CodingPtr pinned = dataOfPin(view->annotation());
    if (!pinned)
        return;
    // If B was recorded before A's deselection arrives, B must stay selected; A's pin turns red in
    // both cases.
    if (pinned == m_selectedData)
        m_selectedData = nullptr;
    MapPinView::setSelectedLook(view, false);
}
