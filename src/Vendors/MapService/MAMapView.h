#pragma once

#include "Platform/Device/LocationManagerDelegate.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"
#include "Vendors/MapService/MAAnnotation.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MACalloutView.h"
#include "Vendors/MapService/MAMapViewDelegate.h"
#include "Vendors/MapService/MAUserLocationRepresentation.h"
#include "Vendors/MapService/MAUserTrackingMode.h"
#include "Vendors/MapService/MapRegion.h"

#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPointer>
#include <QString>

#include <memory>

class MapTileLayer;
class MAUserLocation;
class QWheelEvent;

namespace pf {
class GestureRecognizer;
class LocationManager;
class ValueAnimation;
} // namespace pf

// Our own tiled map view behind the map service's interface. It draws tiles of the tile server
// that the settings name (MapTileLayer) over a plain ground of its own, marks annotations with the
// views its delegate gives, selects one annotation at a time (a tap on a mark selects it, a tap
// elsewhere deselects), moves with a dragging finger, zooms with two fingers or the wheel, fits
// its region to annotations, and marks the user's position from the device's location service.
// Annotation views are made when their annotation comes into sight and recycled when it leaves.
// GUI thread.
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
    // Where a coordinate falls in the view's bounds, and the coordinate under a point of them.
    QPointF convertCoordinate(const MapPoint &coordinate) const;
    MapPoint convertPoint(const QPointF &point) const;

    // The added annotations, then the user's position once it is known and shown.
    QList<MAAnnotationPtr> annotations() const;
    void addAnnotation(const MAAnnotationPtr &annotation);
    void addAnnotations(const QList<MAAnnotationPtr> &annotations);
    // A removed annotation that was selected is dropped from the selection without callbacks;
    // its view goes back for reuse at the next layout.
    void removeAnnotation(const MAAnnotationPtr &annotation);
    void removeAnnotations(const QList<MAAnnotationPtr> &annotations);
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
    // The look of the user's mark when the delegate gives no view for it; a mark already shown
    // takes it at once.
    MAUserLocationRepresentation userLocationRepresentation() const { return m_userRepresentation; }
    void updateUserLocationRepresentation(const MAUserLocationRepresentation &representation);
    // Following keeps the user's position in the middle; dragging the map ends it. The delegate
    // hears of every change.
    MAUserTrackingMode userTrackingMode() const { return m_trackingMode; }
    void setUserTrackingMode(MAUserTrackingMode mode, bool animated);
    // A desktop has no compass, so none is ever drawn; the setting is kept for the owner.
    bool showsCompass() const { return m_showsCompass; }
    void setShowsCompass(bool shows) { m_showsCompass = shows; }
    // The scale bar in the bottom-left corner.
    bool showsScale() const { return m_showsScale; }
    void setShowsScale(bool shows);

    MapTileLayer *tileLayer() const { return m_tiles; }

    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;
    void locationManagerDidChangeAuthorization(pf::LocationManager *manager,
                                               pf::LocationServices::AuthorizationStatus status) override;

protected:
    void layoutSubviews() override;
    void draw(QPainter &painter) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool isOnMap(const MAAnnotationPtr &annotation) const;
    void applyRegion(const MapRegion &region);
    void regionDidChange(bool animated);
    void updateAnnotationViews();
    MAAnnotationView *makeView(const MAAnnotationPtr &annotation);
    void styleUserLocationView(MAAnnotationView *view) const;
    void recycle(MAAnnotationView *view);
    void updateCallout();
    void tapped(const QPointF &point);
    void panned(pf::GestureRecognizer *recognizer);
    void pinched(pf::GestureRecognizer *recognizer);
    void followUser();

    pf::DelegatePointer<MAMapViewDelegate> m_delegate;
    MapRegion m_region;
    QList<MAAnnotationPtr> m_annotations;
    QList<MAAnnotationPtr> m_selected;
    QHash<const MAAnnotation *, QPointer<MAAnnotationView>> m_views;
    QHash<QString, QList<QPointer<MAAnnotationView>>> m_reusable;
    QPointer<MACalloutView> m_callout;
    QPointer<pf::ValueAnimation> m_regionAnimation;
    MapRegion m_gestureStart;
    bool m_showsUserLocation = false;
    std::shared_ptr<MAUserLocation> m_userLocation;
    MAUserLocationRepresentation m_userRepresentation;
    QPointer<MAAnnotationView> m_ownUserLocationView;
    MAUserTrackingMode m_trackingMode = MAUserTrackingMode::None;
    bool m_showsCompass = true;
    bool m_showsScale = true;
    QPointer<pf::LocationManager> m_locationManager;
    MapTileLayer *m_tiles = nullptr;
};
