#pragma once

#include "Platform/Device/LocationManager.h"
#include "Platform/Device/LocationManagerDelegate.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Vendors/MapService/MAAnnotation.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MAMapViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/Shared/Map/JVMapBaseViewControllerDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>

// The base of the screens that mark data objects on a map. Subclasses turn an object into an
// annotation (annotationForData) and make the map's views; the base keeps the annotations, asks
// for the location permission the user has not given yet, styles the user's mark and brings the
// user's position into view together with the marks when it first arrives. A desktop has no
// compass, so the user's mark is never turned by a heading.
//
// The order a map screen follows: build its view and call initMapView; in viewDidLoad place the
// map; on its first appearance set the delegate, add its data, select and show the user; before
// it leaves, clearMapView.
class JVMapBaseViewController : public JVBaseViewController,
                                public MAMapViewDelegate,
                                public pf::LocationManagerDelegate
{
    Q_OBJECT

public:
    static constexpr double kZoomLevel = 16;
    static constexpr qreal kShadowHeight = 9;
    static constexpr qreal kUserLocationLineWidth = 0.5;
    static inline const QString UserLocationImageName = QStringLiteral("sp_user_location");
    static inline const QString TopShadowImageName = QStringLiteral("map_top_shadow");
    static inline const QString BottomShadowImageName = QStringLiteral("map_bottom_shadow");

    explicit JVMapBaseViewController(QObject *parent = nullptr);
    ~JVMapBaseViewController() override;

    // Without a delegate, addAnnotationData makes no annotations.
    JVMapBaseViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVMapBaseViewControllerDelegate *delegate) { m_delegate = delegate; }

    MAMapView *mapView() const { return m_mapView; }
    pf::LocationManager *locationManager() const { return m_locationManager; }
    // The map over the whole view, behind its other views, with shadows along its top and
    // bottom edges, at zoom level 16, without compass and scale; the annotations start empty.
    void initMapView();
    // Stops following and showing the user, takes every annotation off the map and stops the
    // map's callbacks. The annotation list is left as it is.
    void clearMapView();

    // Nothing by default.
    virtual MAAnnotationPtr annotationForData(const pf::CodingPtr &data);
    // Marks the objects that make an annotation (none without a delegate) and fits the map to
    // all its marks at once.
    void addAnnotationData(const QList<pf::CodingPtr> &data);
    // Takes the annotations added so far off the map and forgets them, so that fresh data does
    // not stack pins on the old ones.
    void removeAnnotationData();
    // allAnnotations: every annotation added since initMapView.
    QList<MAAnnotationPtr> annotations() const { return m_annotations; }
    bool didUpdateLocation() const { return m_didUpdateLocation; }
    // The user's position as the map knows it; 0° 0° before a first fix.
    MapPoint userLocationCoordinate2D() const;
    // Called after every change of the visible region; nothing by default.
    virtual void rearrangeAnnotations() {}

    void mapViewRegionDidChangeAnimated(MAMapView *mapView, bool animated) override;
    void mapViewDidAddAnnotationViews(MAMapView *mapView, const QList<MAAnnotationView *> &views) override;
    void mapViewDidUpdateUserLocation(MAMapView *mapView, MAUserLocation *userLocation, bool updatingLocation) override;
    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;

protected:
    void viewDidLoad() override;

private:
    void addShadows();

    pf::DelegatePointer<JVMapBaseViewControllerDelegate> m_delegate;
    QPointer<MAMapView> m_mapView;
    QPointer<pf::LocationManager> m_locationManager;
    QList<MAAnnotationPtr> m_annotations;
    bool m_didUpdateLocation = false;
};
