#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Vendors/MapService/MAAnnotation.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MAMapViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/ServiceProvider/JVMapBaseViewControllerDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace pf {
class LocationManager;
} // namespace pf

// The base of the screens that mark data objects on a map. Subclasses turn an object into an
// annotation (annotationForData) and make the map's views; the base keeps the annotations, asks
// for the location permission the user has not given yet, and brings the user's position into
// view together with the marks when it first arrives.
class JVMapBaseViewController : public JVBaseViewController, public MAMapViewDelegate
{
    Q_OBJECT

public:
    static constexpr double kZoomLevel = 16;
    static inline const QString UserLocationImageName = QStringLiteral("sp_user_location");

    explicit JVMapBaseViewController(QObject *parent = nullptr);
    ~JVMapBaseViewController() override;

    // Without a delegate, addAnnotationData makes no annotations.
    JVMapBaseViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVMapBaseViewControllerDelegate *delegate) { m_delegate = delegate; }

    MAMapView *mapView() const { return m_mapView; }
    // The map over the whole view, behind its other views, at zoom level 16, marking the user
    // with "sp_user_location".
    void initMapView();

    // Nothing by default.
    virtual MAAnnotationPtr annotationForData(const pf::CodingPtr &data);
    // Marks the objects that make an annotation and fits the map to all its marks at once.
    void addAnnotationData(const QList<pf::CodingPtr> &data);
    QList<MAAnnotationPtr> annotations() const { return m_annotations; }

    void mapViewDidUpdateUserLocation(MAMapView *mapView, MAUserLocation *userLocation, bool updatingLocation) override;

protected:
    void viewDidLoad() override;

private:
    pf::DelegatePointer<JVMapBaseViewControllerDelegate> m_delegate;
    QPointer<MAMapView> m_mapView;
    QPointer<pf::LocationManager> m_locationManager;
    QList<MAAnnotationPtr> m_annotations;
    bool m_userLocated = false;
};
