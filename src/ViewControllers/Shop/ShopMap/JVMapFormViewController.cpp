#include "ViewControllers/Shop/ShopMap/JVMapFormViewController.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SimpleShop.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/Shared/Map/MapPinView.h"
#include "ViewControllers/Shop/ShopMap/JurvanFormAnnotation.h"

namespace {

QString formIdentity(const pf::CodingPtr &form)
{
    if (const auto shop = std::dynamic_pointer_cast<JurvanShop>(form))
        return shop->formId;
    if (const auto simpleShop = std::dynamic_pointer_cast<SimpleShop>(form))
        return simpleShop->itemId;
    return {};
}

} // namespace

bool JVMapFormViewController::isSameForm(const pf::CodingPtr &one, const pf::CodingPtr &other)
{
    if (!one || !other)
        return false;
    if (one == other)
        return true;
    const QString id = formIdentity(one);
    return !id.isEmpty() && one->codingClassName() == other->codingClassName() && id == formIdentity(other);
}

MAAnnotationPtr JVMapFormViewController::annotationForData(const pf::CodingPtr &data)
{
    // A shop without a place would stand at 0° 0° and pull the map out to half the world.
    if (!JurvanFormAnnotation::coordinateOfForm(data))
        return nullptr;
    return std::make_shared<JurvanFormAnnotation>(data);
}

void JVMapFormViewController::addForms(const QList<pf::CodingPtr> &forms)
{
    addAnnotationData(forms);
}

void JVMapFormViewController::selectForm(const pf::CodingPtr &form, bool animated)
{
    m_selectedFrom = form;
    if (!form) {
        const QList<MAAnnotationPtr> selected = mapView()->selectedAnnotations();
        if (!selected.isEmpty())
            mapView()->deselectAnnotation(selected.first(), animated);
        return;
    }
    for (const MAAnnotationPtr &annotation : mapView()->annotations()) {
        const auto pin = std::dynamic_pointer_cast<JurvanFormAnnotation>(annotation);
        if (pin && isSameForm(pin->form(), form)) {
            mapView()->selectAnnotation(pin, animated);
            return;
        }
    }
}

MAAnnotationView *JVMapFormViewController::mapViewViewForAnnotation(MAMapView *mapView,
                                                                    const MAAnnotationPtr &annotation)
{
    if (!std::dynamic_pointer_cast<MAPointAnnotation>(annotation))
        return nullptr;
    MAAnnotationView *view = MapPinView::dequeue(mapView, annotation);
    const auto pin = std::dynamic_pointer_cast<JurvanFormAnnotation>(annotation);
    if (pin && m_selectedFrom && pin->form() == m_selectedFrom) {
        MapPinView::setSelectedLook(view, true);
        view->setCanShowCallout(std::dynamic_pointer_cast<SimpleShop>(pin->form()) != nullptr);
    }
    return view;
}

void JVMapFormViewController::mapViewDidSelectAnnotationView(MAMapView *mapView, MAAnnotationView *view)
{
    Q_UNUSED(mapView);
    const auto pin = std::dynamic_pointer_cast<JurvanFormAnnotation>(view->annotation());
    if (!pin)
        return;
    if (pin->form() != m_selectedFrom) {
        m_selectedFrom = pin->form();
        if (delegate())
            delegate()->mapViewControllerDidSelectData(this, m_selectedFrom);
    }
    MapPinView::setSelectedLook(view, true);
}

void JVMapFormViewController::mapViewDidDeselectAnnotationView(MAMapView *mapView, MAAnnotationView *view)
{
    Q_UNUSED(mapView);
    const auto pin = std::dynamic_pointer_cast<JurvanFormAnnotation>(view->annotation());
    if (!pin)
        return;
    if (pin->form() == m_selectedFrom)
        m_selectedFrom = nullptr;
    MapPinView::setSelectedLook(view, false);
}
