/*
 * Holds a map view with edge shadows, the annotations made from data objects, and a location
 * manager that is asked here for nothing but the permission. addAnnotationData sends each object
 * through the subclass's annotationForData, keeps the results in one list and puts them on the
 * map; removeAnnotationData uses that list to take just those off again. The map's callbacks
 * restyle the user's mark, pass region changes on and fit the view once to the first user
 * position. The map exists only after initMapView, so most methods check for it first.
 */
#include "ViewControllers/Shared/Map/JVMapBaseViewController.h"

#include "Platform/Device/LocationManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MAUserLocation.h"

JVMapBaseViewController::JVMapBaseViewController(QObject *parent) : JVBaseViewController(QString(), parent)
{
    m_locationManager = new pf::LocationManager(this);
    m_locationManager->setDelegate(this);
}

// The map may still be alive at this point, and it must not call back into a controller that is
// being destroyed. The guarded pointer is null if the map went first.
JVMapBaseViewController::~JVMapBaseViewController()
{
    if (m_mapView)
        m_mapView->setDelegate(nullptr);
}

void JVMapBaseViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // No heading can be had here, so only the permission is asked for.
    if (pf::LocationManager::authorizationStatus() == pf::LocationServices::AuthorizationStatus::NotDetermined)
        m_locationManager->requestAlwaysAuthorization();
}

void JVMapBaseViewController::locationManagerDidUpdateLocations(pf::LocationManager *manager,
                                                                const QList<pf::Location> &locations)
{
    // Only subclasses that start updates themselves hear of them.
    Q_UNUSED(manager);
    Q_UNUSED(locations);
}

void JVMapBaseViewController::initMapView()
{
    // A new map starts without pins, so annotations remembered from an earlier one would no longer
    // match what is shown.
    m_annotations.clear();
    m_mapView = new MAMapView(view()->bounds());
    // Index 0 puts the map behind the subviews already there, so controls that a subclass has
    // added stay visible above it.
    view()->insertSubview(m_mapView, 0);
    addShadows();
    m_mapView->setDelegate(this);
    m_mapView->setZoomLevel(kZoomLevel);
    m_mapView->setShowsCompass(false);
    m_mapView->setShowsScale(false);
}

void JVMapBaseViewController::addShadows()
{
    const qreal width = m_mapView->bounds().width();
    auto *top = new pf::ImageView(pf::ImageCatalog::shared().named(TopShadowImageName));
    top->setFrame(QRectF(0, 0, width, kShadowHeight));
    // The width follows the map while the margin towards the middle gives way, so each strip keeps
    // its height and stays on its own edge when the map is resized.
    top->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleBottomMargin);
    auto *bottom = new pf::ImageView(pf::ImageCatalog::shared().named(BottomShadowImageName));
    bottom->setFrame(QRectF(0, m_mapView->bounds().height() - kShadowHeight, width, kShadowHeight));
    bottom->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    for (pf::ImageView *shadow : {top, bottom}) {
        // The shadows lie on top of the map and would otherwise swallow drags and taps along its
        // edges.
        shadow->setUserInteractionEnabled(false);
        m_mapView->addSubview(shadow);
    }
}

void JVMapBaseViewController::clearMapView()
{
    if (!m_mapView)
        return;
    m_mapView->setUserTrackingMode(MAUserTrackingMode::None, false);
    m_mapView->setShowsUserLocation(false);
    // Takes off what the map itself holds, not just the annotations in m_annotations, so marks
    // added directly to the map go too.
    m_mapView->removeAnnotations(m_mapView->annotations());
    m_mapView->setDelegate(nullptr);
    m_locationManager->stopUpdatingLocation();
    m_locationManager->setDelegate(nullptr);
}

MAAnnotationPtr JVMapBaseViewController::annotationForData(const pf::CodingPtr &data)
{
    Q_UNUSED(data);
    return nullptr;
}

void JVMapBaseViewController::addAnnotationData(const QList<pf::CodingPtr> &data)
{
    if (!m_mapView)
        return;
    QList<MAAnnotationPtr> made;
    for (const pf::CodingPtr &object : data) {
        // Without a delegate the loop ends at once, but the calls below still run with an empty
        // list and fit the map to the marks it already has.
        if (!m_delegate)
            break;
        // An object for which the subclass returns null gets no mark, and the rest are still
        // added.
        if (MAAnnotationPtr annotation = annotationForData(object))
            made.append(annotation);
    }
    m_annotations.append(made);
    m_mapView->addAnnotations(made);
    // The fit covers everything on the map, not just this batch: after batches of 3 and then 2
    // pins, all five are brought into view.
    m_mapView->showAnnotations(m_mapView->annotations(), false);
}

void JVMapBaseViewController::removeAnnotationData()
{
    if (m_mapView)
        m_mapView->removeAnnotations(m_annotations);
    // Cleared even when the map is gone, so that the next batch starts from an empty list either
    // way.
    m_annotations.clear();
}

MapPoint JVMapBaseViewController::userLocationCoordinate2D() const
{
    return m_mapView ? m_mapView->userLocation()->coordinate() : MapPoint{};
}

void JVMapBaseViewController::mapViewRegionDidChangeAnimated(MAMapView *mapView, bool animated)
{
    Q_UNUSED(mapView);
    Q_UNUSED(animated);
    rearrangeAnnotations();
}

void JVMapBaseViewController::mapViewDidAddAnnotationViews(MAMapView *mapView, const QList<MAAnnotationView *> &views)
{
    for (MAAnnotationView *view : views) {
        // The map reports new views in batches, pins among them; only the view of the user's own
        // position is styled, and the search ends there.
        if (view->annotation() != mapView->userLocation())
            continue;
        MAUserLocationRepresentation representation;
        representation.image = pf::ImageCatalog::shared().named(UserLocationImageName);
        representation.lineWidth = kUserLocationLineWidth;
        representation.showsHeadingIndicator = false;
        mapView->updateUserLocationRepresentation(representation);
        view->setCalloutOffset(QPointF(0, 0));
        // Keeps the user's mark from taking taps meant for a pin beneath it.
        view->setUserInteractionEnabled(false);
        return;
    }
}

void JVMapBaseViewController::mapViewDidUpdateUserLocation(MAMapView *mapView, MAUserLocation *userLocation,
                                                           bool updatingLocation)
{
    Q_UNUSED(userLocation);
    Q_UNUSED(updatingLocation);
    // Only the first position moves the map. Fitting again on every later update would undo the
    // user's own panning and zooming. Nothing here resets the flag, clearMapView included.
    if (m_didUpdateLocation)
        return;
    m_didUpdateLocation = true;
    mapView->showAnnotations(mapView->annotations(), true);
}
