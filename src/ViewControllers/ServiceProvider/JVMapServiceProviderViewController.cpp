#include "ViewControllers/ServiceProvider/JVMapServiceProviderViewController.h"

#include "Core/Model/JurvanServiceProvider.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/ServiceProvider/JurvanSPAnnotation.h"
#include "ViewControllers/Shared/Map/MapCoordinateText.h"
#include "ViewControllers/Shared/Map/MapPinView.h"

MAAnnotationPtr JVMapServiceProviderViewController::annotationForData(const pf::CodingPtr &data)
{
    auto provider = std::dynamic_pointer_cast<JurvanServiceProvider>(data);
    if (!provider || !MapCoordinateText::coordinate(provider->lat, provider->lng))
        return nullptr;
    return std::make_shared<JurvanSPAnnotation>(std::move(provider));
}

void JVMapServiceProviderViewController::addServiceProviders(const QList<std::shared_ptr<JurvanServiceProvider>> &providers)
{
    addAnnotationData(QList<pf::CodingPtr>(providers.cbegin(), providers.cend()));
}

void JVMapServiceProviderViewController::selectServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider,
                                                               bool animated)
{
    m_selectedServiceProvider = provider;
    if (!mapView())
        return;
    if (!provider) {
        const QList<MAAnnotationPtr> selected = mapView()->selectedAnnotations();
        if (!selected.isEmpty())
            mapView()->deselectAnnotation(selected.first(), animated);
        return;
    }
    for (const MAAnnotationPtr &annotation : mapView()->annotations()) {
        const auto pin = std::dynamic_pointer_cast<JurvanSPAnnotation>(annotation);
        if (pin && (pin->sp() == provider || *pin->sp() == *provider)) {
            mapView()->selectAnnotation(pin, animated);
            return;
        }
    }
}

MAAnnotationView *JVMapServiceProviderViewController::mapViewViewForAnnotation(MAMapView *mapView,
                                                                               const MAAnnotationPtr &annotation)
{
    if (!std::dynamic_pointer_cast<MAPointAnnotation>(annotation))
        return nullptr;
    MAAnnotationView *view = MapPinView::dequeue(mapView, annotation);
    const auto pin = std::dynamic_pointer_cast<JurvanSPAnnotation>(annotation);
    if (pin && m_selectedServiceProvider && pin->sp() == m_selectedServiceProvider)
        MapPinView::setSelectedLook(view, true);
    return view;
}

void JVMapServiceProviderViewController::mapViewDidSelectAnnotationView(MAMapView *mapView, MAAnnotationView *view)
{
    Q_UNUSED(mapView);
    const auto pin = std::dynamic_pointer_cast<JurvanSPAnnotation>(view->annotation());
    if (!pin)
        return;
    if (pin->sp() != m_selectedServiceProvider) {
        m_selectedServiceProvider = pin->sp();
        if (delegate())
            delegate()->mapViewControllerDidSelectData(this, m_selectedServiceProvider);
    }
    MapPinView::setSelectedLook(view, true);
}

void JVMapServiceProviderViewController::mapViewDidDeselectAnnotationView(MAMapView *mapView, MAAnnotationView *view)
{
    Q_UNUSED(mapView);
    const auto pin = std::dynamic_pointer_cast<JurvanSPAnnotation>(view->annotation());
    if (!pin)
        return;
    if (pin->sp() == m_selectedServiceProvider)
        m_selectedServiceProvider = nullptr;
    MapPinView::setSelectedLook(view, false);
}
