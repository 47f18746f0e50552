/*
 * Turns provider records into map pins and back for a base that handles generic records. Providers
 * go in as generic data, annotationForData makes a pin from a record, and dataOfPin and isSameData
 * tie a pin to the selected record.
 */
#include "ViewControllers/ServiceProvider/JVMapServiceProviderViewController.h"

#include "Core/Model/JurvanServiceProvider.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/ServiceProvider/JurvanSPAnnotation.h"
#include "ViewControllers/Shared/Map/MapCoordinateText.h"

MAAnnotationPtr JVMapServiceProviderViewController::annotationForData(const pf::CodingPtr &data)
{
    auto provider = std::dynamic_pointer_cast<JurvanServiceProvider>(data);
    // Checked before the pin is made, because the pin's constructor sets no coordinate when the
    // text names no place.
    if (!provider || !MapCoordinateText::coordinate(provider->lat, provider->lng))
        return nullptr;
    return std::make_shared<JurvanSPAnnotation>(std::move(provider));
}

void JVMapServiceProviderViewController::addServiceProviders(const QList<std::shared_ptr<JurvanServiceProvider>> &providers)
{
    // QList does not convert between element types, so a new list is built from the same shared
    // pointers.
    addAnnotationData(QList<pf::CodingPtr>(providers.cbegin(), providers.cend()));
}

std::shared_ptr<JurvanServiceProvider> JVMapServiceProviderViewController::selectedServiceProvider() const
{
    return std::static_pointer_cast<JurvanServiceProvider>(selectedData());
}

void JVMapServiceProviderViewController::selectServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider,
                                                               bool animated)
{
    selectData(provider, animated);
}

pf::CodingPtr JVMapServiceProviderViewController::dataOfPin(const MAAnnotationPtr &annotation) const
{
    const auto pin = std::dynamic_pointer_cast<JurvanSPAnnotation>(annotation);
    return pin ? pin->sp() : nullptr;
}

bool JVMapServiceProviderViewController::isSameData(const pf::CodingPtr &pinned, const pf::CodingPtr &wanted) const
{
    // Both are providers: the pins hold providers and selectServiceProvider takes only those.
    const auto &provider = static_cast<const JurvanServiceProvider &>(*pinned);
    // Identity is tried first; the value comparison then also matches a separate copy of the same
    // provider.
    return pinned == wanted || provider == static_cast<const JurvanServiceProvider &>(*wanted);
}
