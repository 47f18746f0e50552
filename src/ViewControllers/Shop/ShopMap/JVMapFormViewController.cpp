/*
 * Connects map pins with the shop records they stand for. A record with a place becomes a pin,
 * dataOfPin gets the record back from it, and isSameData decides whether a wanted record is the
 * one pinned. Records match by object or by class and id, so a freshly loaded copy of a shop still
 * finds its pin.
 */
#include "ViewControllers/Shop/ShopMap/JVMapFormViewController.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SimpleShop.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "ViewControllers/Shop/ShopMap/JurvanFormAnnotation.h"

namespace {

// Other classes get an empty id, which isSameData takes as no match.
QString formIdentity(const pf::CodingPtr &form)
{
    if (const auto shop = std::dynamic_pointer_cast<JurvanShop>(form))
        return shop->formId;
    if (const auto simpleShop = std::dynamic_pointer_cast<SimpleShop>(form))
        return simpleShop->itemId;
    return {};
}

} // namespace

bool JVMapFormViewController::isSameData(const pf::CodingPtr &pinned, const pf::CodingPtr &wanted) const
{
    if (!pinned || !wanted)
        return false;
    // The same object matches even without an id.
    if (pinned == wanted)
        return true;
    const QString id = formIdentity(pinned);
    // Classes are compared too, as a shop and a short record could both have id "7".
    return !id.isEmpty() && pinned->codingClassName() == wanted->codingClassName() && id == formIdentity(wanted);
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

pf::CodingPtr JVMapFormViewController::dataOfPin(const MAAnnotationPtr &annotation) const
{
    const auto pin = std::dynamic_pointer_cast<JurvanFormAnnotation>(annotation);
    return pin ? pin->form() : nullptr;
}

void JVMapFormViewController::dressSelectedPinView(MAAnnotationView *view, const pf::CodingPtr &data)
{
    JVMapPinSelectionViewController::dressSelectedPinView(view, data);
    // Set after the base has dressed the view, so this choice holds.
    view->setCanShowCallout(std::dynamic_pointer_cast<SimpleShop>(data) != nullptr);
}
