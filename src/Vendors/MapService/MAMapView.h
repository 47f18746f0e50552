#pragma once

#include "Platform/Device/LocationManagerDelegate.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"
#include "Vendors/MapService/MAAnnotation.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MACalloutView.h"
#include "Vendors/MapService/MAMapViewDelegate.h"
#include "Vendors/MapService/MapRegion.h"

#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPointer>
#include <QString>

#include <memory>

class MAUserLocation;

namespace pf {
class LocationManager;
class ValueAnimation;
} // namespace pf

// Our stand-in for the map service's map view. It draws a plain ground of its own (no tiles can
// be had here), marks annotations with the views its delegate gives, selects one annotation at a
// time (a tap on a mark selects it, a tap elsewhere deselects), fits its region to annotations,
// and marks the user's position from the device's location service. Annotation views are made
// when their annotation comes into sight and recycled when it leaves. GUI thread.
class MAMapView : public pf::View, public pf::LocationManagerDelegate
{
    Q_OBJECT

public:
    static constexpr double kRegionAnimationSeconds = 0.35;
    // How close showAnnotations comes, and the room it leaves around the marks (a pin stands
    // above its point).
    static constexpr double kMaximumFittingZoomLevel = 17;
    static constexpr QMarginsF kFittingPadding = QMarginsF(30, 56, 30, 30);

    explicit MAMapView(const QRectF &frame, QWidget *parent = nullptr);
    ~MAMapView() override;

    MAMapViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(MAMapViewDelegate *delegate) { m_delegate = delegate; }

    MapRegion region() const { return m_region; }
    void setRegion(const MapRegion &region, bool animated);
    double zoomLevel() const { return m_region.zoomLevel; }
    void setZoomLevel(double level);
    MapPoint centerCoordinate() const { return m_region.center; }
    void setCenterCoordinate(const MapPoint &coordinate);
    // Where a coordinate falls in the view's bounds.
    QPointF convertCoordinate(const MapPoint &coordinate) const;

    // The added annotations, then the user's position once it is known and shown.
    QList<MAAnnotationPtr> annotations() const;
    void addAnnotation(const MAAnnotationPtr &annotation);
    void addAnnotations(const QList<MAAnnotationPtr> &annotations);
    // Fits the region to the annotations' coordinates.
    void showAnnotations(const QList<MAAnnotationPtr> &annotations, bool animated);

    QList<MAAnnotationPtr> selectedAnnotations() const { return m_selected; }
    // Selecting deselects the annotation selected before; the delegate hears of both once the
    // annotation has its view. Annotations not on the map are ignored.
    void selectAnnotation(const MAAnnotationPtr &annotation, bool animated);
    void deselectAnnotation(const MAAnnotationPtr &annotation, bool animated);

    // The view marking the annotation while it is in sight; nullptr otherwise.
    MAAnnotationView *viewForAnnotation(const MAAnnotationPtr &annotation) const;
    MAAnnotationView *dequeueReusableAnnotationViewWithIdentifier(const QString &identifier);
    MACalloutView *calloutView() const { return m_callout; }

    bool showsUserLocation() const { return m_showsUserLocation; }
    // Asks for permission first when the user has not answered yet.
    void setShowsUserLocation(bool shows);
    std::shared_ptr<MAUserLocation> userLocation() const { return m_userLocation; }
    // The mark of the user's position when the delegate gives no view for it.
    pf::Image userLocationImage() const { return m_userLocationImage; }
    void setUserLocationImage(const pf::Image &image) { m_userLocationImage = image; }

    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;
    void locationManagerDidChangeAuthorization(pf::LocationManager *manager,
                                               pf::LocationServices::AuthorizationStatus status) override;

protected:
    void layoutSubviews() override;
    void draw(QPainter &painter) override;

private:
    bool isOnMap(const MAAnnotationPtr &annotation) const;
    bool isInSight(const MAAnnotationPtr &annotation) const;
    void applyRegion(const MapRegion &region);
    void updateAnnotationViews();
    MAAnnotationView *makeView(const MAAnnotationPtr &annotation);
    void recycle(MAAnnotationView *view);
    void updateCallout();
    void tapped(const QPointF &point);

    pf::DelegatePointer<MAMapViewDelegate> m_delegate;
    MapRegion m_region;
    QList<MAAnnotationPtr> m_annotations;
    QList<MAAnnotationPtr> m_selected;
    QHash<const MAAnnotation *, QPointer<MAAnnotationView>> m_views;
    QHash<QString, QList<QPointer<MAAnnotationView>>> m_reusable;
    QPointer<MACalloutView> m_callout;
    QPointer<pf::ValueAnimation> m_regionAnimation;
    bool m_showsUserLocation = false;
    std::shared_ptr<MAUserLocation> m_userLocation;
    pf::Image m_userLocationImage;
    QPointer<pf::LocationManager> m_locationManager;
};
