/*
 * Gives a screen a map behind its other views and turns data objects into annotations on it.
 * viewDidLoad only deals with the location permission; initMapView must be called separately, and
 * before addAnnotationData, which does nothing without a map.
 */
#include "ViewControllers/ServiceProvider/JVMapBaseViewController.h"

#include "Platform/Device/LocationManager.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Vendors/MapService/MAMapView.h"

JVMapBaseViewController::JVMapBaseViewController(QObject *parent) : JVBaseViewController(QString(), parent) {}

JVMapBaseViewController::~JVMapBaseViewController()
{
    // The map must not keep a delegate that is being destroyed.
    if (m_mapView)
        m_mapView->setDelegate(nullptr);
}

void JVMapBaseViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    // Heading updates have no source here; only the permission is asked for.
    if (pf::LocationManager::authorizationStatus() == pf::LocationServices::AuthorizationStatus::NotDetermined) {
        m_locationManager = new pf::LocationManager(this);
        m_locationManager->requestAlwaysAuthorization();
    }
}

void JVMapBaseViewController::initMapView()
{
    m_mapView = new MAMapView(view()->bounds());
    // Index 0 puts the map beneath the subviews already there.
    view()->insertSubview(m_mapView, 0);
    m_mapView->setDelegate(this);
    m_mapView->setZoomLevel(kZoomLevel);
    m_mapView->setUserLocationImage(pf::ImageCatalog::shared().named(UserLocationImageName));
}

MAAnnotationPtr JVMapBaseViewController::annotationForData(const pf::CodingPtr &data)
{
    Q_UNUSED(data);
    // Null means no annotation, and addAnnotationData leaves such objects out.
    return nullptr;
}

void JVMapBaseViewController::addAnnotationData(const QList<pf::CodingPtr> &data)
{
    if (!m_delegate || !m_mapView)
        return;
    QList<MAAnnotationPtr> made;
    for (const pf::CodingPtr &object : data) {
        if (MAAnnotationPtr annotation = annotationForData(object))
            made.append(annotation);
    }
    m_annotations.append(made);
    m_mapView->addAnnotations(made);
    // Fits the view to all annotations on the map, not just those added now.
    m_mapView->showAnnotations(m_mapView->annotations(), false);
}

void JVMapBaseViewController::mapViewDidUpdateUserLocation(MAMapView *mapView, MAUserLocation *userLocation,
                                                           bool updatingLocation)
{
    Q_UNUSED(userLocation);
    // Only the first real location update moves the map; later ones leave the visible region
    // alone.
    if (!updatingLocation || m_userLocated)
        return;
    m_userLocated = true;
    mapView->showAnnotations(mapView->annotations(), true);
}
