#include "Vendors/MapService/MAMapView.h"

#include "Platform/Device/LocationManager.h"
#include "Platform/UI/Controls/ValueAnimation.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/PinchGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MACalloutView.h"
#include "Vendors/MapService/MAUserLocation.h"
#include "Vendors/MapService/MapBackgroundPainter.h"
#include "Vendors/MapService/MapScaleBar.h"
#include "Vendors/MapService/MapTileLayer.h"

#include <QEasingCurve>
#include <QSet>
#include <QWheelEvent>

#include <cmath>

#include <utility>

namespace {

// Marks this far outside the view still count as in sight, so a pin's image never pops in at
// the edge.
constexpr qreal kMapViewSightMargin = 60;
constexpr qreal kMapViewCalloutGap = 2;
// One notch of a mouse wheel (120 eighths of a degree) zooms by half a level.
constexpr double kMapViewWheelLevelsPerNotch = 0.5;
const QColor kMapViewUserRingColour(0x2F, 0x8C, 0xF0);

} // namespace

MAMapView::MAMapView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_userLocation(std::make_shared<MAUserLocation>())
{
    setClipsToBounds(true);
    m_tiles = new MapTileLayer(MapTileLayer::templateFromSettings(), this);
    connect(m_tiles, &MapTileLayer::tilesArrived, this, [this] { setNeedsDisplay(); });
    auto *tap = new pf::TapGestureRecognizer(this);
    tap->addAction([this](pf::GestureRecognizer *recognizer) { tapped(recognizer->locationInView(this)); });
    addGestureRecognizer(tap);
    auto *pan = new pf::PanGestureRecognizer(this);
    pan->setMaximumNumberOfTouches(1);
    pan->addAction([this](pf::GestureRecognizer *recognizer) { panned(recognizer); });
    addGestureRecognizer(pan);
    auto *pinch = new pf::PinchGestureRecognizer(this);
    pinch->addAction([this](pf::GestureRecognizer *recognizer) { pinched(recognizer); });
    addGestureRecognizer(pinch);
}

MAMapView::~MAMapView()
{
    if (m_locationManager)
        m_locationManager->stopUpdatingLocation();
}

// The region ----------------------------------------------------------------------------------

void MAMapView::setRegion(const MapRegion &region, bool animated)
{
    if (m_regionAnimation)
        m_regionAnimation->stop();
    if (!animated) {
        applyRegion(region);
        regionDidChange(false);
        return;
    }
    const MapRegion from = m_region;
    const QPointF fromPoint = MapRegion::worldPoint(from.center);
    const QPointF toPoint = MapRegion::worldPoint(region.center);
    auto *animation = new pf::ValueAnimation(
        0, 1, kRegionAnimationSeconds, QEasingCurve::InOutQuad,
        [this, from, region, fromPoint, toPoint](qreal progress) {
            MapRegion step;
            step.center = MapRegion::coordinateOfWorldPoint(fromPoint + (toPoint - fromPoint) * progress);
            step.zoomLevel = from.zoomLevel + (region.zoomLevel - from.zoomLevel) * progress;
            applyRegion(progress >= 1 ? region : step);
        },
        this);
    connect(animation, &pf::Animation::finished, animation, &QObject::deleteLater);
    connect(animation, &pf::Animation::finished, this, [this] { regionDidChange(true); });
    m_regionAnimation = animation;
    animation->start();
}

void MAMapView::setZoomLevel(double level)
{
    MapRegion region = m_region;
    region.zoomLevel = MapRegion::clampedZoomLevel(level);
    setRegion(region, false);
}

void MAMapView::setCenterCoordinate(const MapPoint &coordinate)
{
    MapRegion region = m_region;
    region.center = coordinate;
    setRegion(region, false);
}

void MAMapView::applyRegion(const MapRegion &region)
{
    m_region = region;
    setNeedsLayout();
    setNeedsDisplay();
}

void MAMapView::regionDidChange(bool animated)
{
    if (m_delegate)
        m_delegate->mapViewRegionDidChangeAnimated(this, animated);
}

QPointF MAMapView::convertCoordinate(const MapPoint &coordinate) const
{
    return m_region.pointInView(coordinate, bounds().size());
}

MapPoint MAMapView::convertPoint(const QPointF &point) const
{
    return m_region.coordinateAtPoint(point, bounds().size());
}

// Fingers and wheel ---------------------------------------------------------------------------

void MAMapView::panned(pf::GestureRecognizer *recognizer)
{
    auto *pan = static_cast<pf::PanGestureRecognizer *>(recognizer);
    switch (pan->state()) {
    case pf::GestureRecognizer::State::Began:
        if (m_regionAnimation)
            m_regionAnimation->stop();
        m_gestureStart = m_region;
        setUserTrackingMode(MAUserTrackingMode::None, false);
        break;
    case pf::GestureRecognizer::State::Changed:
        applyRegion(m_gestureStart.movedBy(pan->translationInView(this)));
        break;
    case pf::GestureRecognizer::State::Ended:
    case pf::GestureRecognizer::State::Cancelled:
        regionDidChange(false);
        break;
    default:
        break;
    }
}

void MAMapView::pinched(pf::GestureRecognizer *recognizer)
{
    auto *pinch = static_cast<pf::PinchGestureRecognizer *>(recognizer);
    switch (pinch->state()) {
    case pf::GestureRecognizer::State::Began:
        if (m_regionAnimation)
            m_regionAnimation->stop();
        m_gestureStart = m_region;
        break;
    case pf::GestureRecognizer::State::Changed:
        if (pinch->scale() > 0) {
            applyRegion(m_gestureStart.zoomedAround(pinch->locationInView(this), bounds().size(),
                                                    m_gestureStart.zoomLevel + std::log2(pinch->scale())));
        }
        break;
    case pf::GestureRecognizer::State::Ended:
    case pf::GestureRecognizer::State::Cancelled:
        regionDidChange(false);
        break;
    default:
        break;
    }
}

void MAMapView::wheelEvent(QWheelEvent *event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        event->ignore();
        return;
    }
    if (m_regionAnimation)
        m_regionAnimation->stop();
    const QPointF point = pointFromWidget(event->position());
    applyRegion(m_region.zoomedAround(point, bounds().size(), m_region.zoomLevel + notches * kMapViewWheelLevelsPerNotch));
    regionDidChange(false);
    event->accept();
}

// Annotations ---------------------------------------------------------------------------------

QList<MAAnnotationPtr> MAMapView::annotations() const
{
    QList<MAAnnotationPtr> all = m_annotations;
    if (m_showsUserLocation && m_userLocation->location())
        all.append(m_userLocation);
    return all;
}

bool MAMapView::isOnMap(const MAAnnotationPtr &annotation) const
{
    return annotation && annotations().contains(annotation);
}

void MAMapView::addAnnotation(const MAAnnotationPtr &annotation)
{
    addAnnotations({annotation});
}

void MAMapView::addAnnotations(const QList<MAAnnotationPtr> &annotations)
{
    for (const MAAnnotationPtr &annotation : annotations) {
        if (annotation && !m_annotations.contains(annotation))
            m_annotations.append(annotation);
    }
    setNeedsLayout();
}

void MAMapView::removeAnnotation(const MAAnnotationPtr &annotation)
{
    removeAnnotations({annotation});
}

void MAMapView::removeAnnotations(const QList<MAAnnotationPtr> &annotations)
{
    for (const MAAnnotationPtr &annotation : annotations) {
        m_annotations.removeOne(annotation);
        m_selected.removeOne(annotation);
    }
    setNeedsLayout();
}

void MAMapView::showAnnotations(const QList<MAAnnotationPtr> &annotations, bool animated)
{
    QList<MapPoint> coordinates;
    for (const MAAnnotationPtr &annotation : annotations) {
        if (annotation)
            coordinates.append(annotation->coordinate());
    }
    setRegion(m_region.fitting(coordinates, bounds().size(), kFittingPadding, kMaximumFittingZoomLevel), animated);
}

MAAnnotationView *MAMapView::viewForAnnotation(const MAAnnotationPtr &annotation) const
{
    return m_views.value(annotation.get());
}

MAAnnotationView *MAMapView::dequeueReusableAnnotationViewWithIdentifier(const QString &identifier)
{
    QList<QPointer<MAAnnotationView>> &queue = m_reusable[identifier];
    while (!queue.isEmpty()) {
        if (MAAnnotationView *view = queue.takeLast())
            return view;
    }
    return nullptr;
}

// Selection -----------------------------------------------------------------------------------

void MAMapView::selectAnnotation(const MAAnnotationPtr &annotation, bool animated)
{
    if (!isOnMap(annotation) || m_selected.contains(annotation))
        return;
    for (const MAAnnotationPtr &other : QList<MAAnnotationPtr>(m_selected))
        deselectAnnotation(other, animated);
    m_selected.append(annotation);
    if (MAAnnotationView *view = viewForAnnotation(annotation)) {
        view->setSelected(true);
        bringSubviewToFront(view);
        if (m_delegate)
            m_delegate->mapViewDidSelectAnnotationView(this, view);
    }
    // Without a view yet, the delegate hears of the selection when the view is made.
    setNeedsLayout();
}

void MAMapView::deselectAnnotation(const MAAnnotationPtr &annotation, bool animated)
{
    Q_UNUSED(animated);
    if (!m_selected.removeOne(annotation))
        return;
    if (MAAnnotationView *view = viewForAnnotation(annotation)) {
        view->setSelected(false);
        if (m_delegate)
            m_delegate->mapViewDidDeselectAnnotationView(this, view);
    }
    updateCallout();
}

void MAMapView::tapped(const QPointF &point)
{
    const QList<pf::View *> views = subviews();
    for (auto it = views.crbegin(); it != views.crend(); ++it) {
        auto *view = qobject_cast<MAAnnotationView *>(*it);
        if (view && !view->isHidden() && view->isUserInteractionEnabled() && view->annotation() != m_userLocation
            && view->frame().contains(point)) {
            selectAnnotation(view->annotation(), true);
            return;
        }
    }
    for (const MAAnnotationPtr &selected : QList<MAAnnotationPtr>(m_selected))
        deselectAnnotation(selected, true);
}

// The user's position -------------------------------------------------------------------------

void MAMapView::setShowsUserLocation(bool shows)
{
    if (shows == m_showsUserLocation)
        return;
    m_showsUserLocation = shows;
    if (!shows) {
        if (m_locationManager)
            m_locationManager->stopUpdatingLocation();
        m_userLocation->setLocation(std::nullopt);
        m_selected.removeOne(m_userLocation);
        setNeedsLayout();
        return;
    }
    if (!m_locationManager) {
        m_locationManager = new pf::LocationManager(this);
        m_locationManager->setDelegate(this);
    }
    if (pf::LocationManager::authorizationStatus() == pf::LocationServices::AuthorizationStatus::NotDetermined)
        m_locationManager->requestAlwaysAuthorization();
    else
        m_locationManager->startUpdatingLocation();
}

void MAMapView::locationManagerDidChangeAuthorization(pf::LocationManager *manager,
                                                      pf::LocationServices::AuthorizationStatus status)
{
    Q_UNUSED(status);
    if (m_showsUserLocation)
        manager->startUpdatingLocation();
}

void MAMapView::locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations)
{
    Q_UNUSED(manager);
    if (!m_showsUserLocation || locations.isEmpty())
        return;
    m_userLocation->setLocation(locations.last());
    setNeedsLayout();
    followUser();
    if (m_delegate)
        m_delegate->mapViewDidUpdateUserLocation(this, m_userLocation.get(), true);
}

void MAMapView::setUserTrackingMode(MAUserTrackingMode mode, bool animated)
{
    if (mode == m_trackingMode)
        return;
    m_trackingMode = mode;
    followUser();
    if (m_delegate)
        m_delegate->mapViewDidChangeUserTrackingMode(this, mode, animated);
}

void MAMapView::followUser()
{
    if (m_trackingMode != MAUserTrackingMode::Follow || !m_userLocation->location())
        return;
    MapRegion region = m_region;
    region.center = m_userLocation->coordinate();
    setRegion(region, true);
}

void MAMapView::updateUserLocationRepresentation(const MAUserLocationRepresentation &representation)
{
    m_userRepresentation = representation;
    // Only the map's own mark; a view the delegate gave keeps its own look.
    if (m_ownUserLocationView)
        styleUserLocationView(m_ownUserLocationView);
}

void MAMapView::styleUserLocationView(MAAnnotationView *view) const
{
    view->setImage(m_userRepresentation.image);
    view->setCornerRadius(view->bounds().width() / 2);
    view->setBorderWidth(m_userRepresentation.lineWidth);
    view->setBorderColor(kMapViewUserRingColour);
}

void MAMapView::setShowsScale(bool shows)
{
    m_showsScale = shows;
    setNeedsDisplay();
}

// Views ---------------------------------------------------------------------------------------

void MAMapView::layoutSubviews()
{
    m_tiles->request(m_region, bounds().size());
    updateAnnotationViews();
    updateCallout();
}

void MAMapView::updateAnnotationViews()
{
    const QList<MAAnnotationPtr> shown = annotations();
    QSet<const MAAnnotation *> onMap;
    onMap.reserve(shown.size());
    for (const MAAnnotationPtr &annotation : shown)
        onMap.insert(annotation.get());
    for (auto it = m_views.begin(); it != m_views.end();) {
        MAAnnotationView *view = it.value();
        if (view && onMap.contains(it.key())) {
            ++it;
            continue;
        }
        it = m_views.erase(it);
        recycle(view);
    }
    const QRectF sight = bounds().adjusted(-kMapViewSightMargin, -kMapViewSightMargin, kMapViewSightMargin,
                                           kMapViewSightMargin);
    QList<MAAnnotationView *> made;
    for (const MAAnnotationPtr &annotation : shown) {
        MAAnnotationView *view = viewForAnnotation(annotation);
        const QPointF point = convertCoordinate(annotation->coordinate());
        if (!sight.contains(point) && !m_selected.contains(annotation)) {
            if (view) {
                m_views.remove(annotation.get());
                recycle(view);
            }
            continue;
        }
        const bool isNew = !view;
        if (isNew)
            view = makeView(annotation);
        view->setCenter(point + view->centerOffset());
        if (isNew)
            made.append(view);
    }
    // Marks made after the selected one were added over it.
    for (const MAAnnotationPtr &annotation : std::as_const(m_selected)) {
        if (MAAnnotationView *view = viewForAnnotation(annotation))
            bringSubviewToFront(view);
    }
    if (!made.isEmpty() && m_delegate)
        m_delegate->mapViewDidAddAnnotationViews(this, made);
}

MAAnnotationView *MAMapView::makeView(const MAAnnotationPtr &annotation)
{
    MAAnnotationView *view = m_delegate ? m_delegate->mapViewViewForAnnotation(this, annotation) : nullptr;
    if (!view) {
        view = new MAAnnotationView(annotation, QString());
        if (annotation == m_userLocation) {
            styleUserLocationView(view);
            m_ownUserLocationView = view;
        }
    }
    view->setAnnotation(annotation);
    if (view->superview() != this)
        addSubview(view);
    view->setHidden(false);
    // The user's mark stays under the pins.
    if (annotation == m_userLocation)
        sendSubviewToBack(view);
    m_views.insert(annotation.get(), view);
    if (m_selected.contains(annotation)) {
        view->setSelected(true);
        bringSubviewToFront(view);
        if (m_delegate)
            m_delegate->mapViewDidSelectAnnotationView(this, view);
    }
    return view;
}

void MAMapView::recycle(MAAnnotationView *view)
{
    if (!view)
        return;
    view->setSelected(false);
    view->setAnnotation(nullptr);
    if (view->reuseIdentifier().isEmpty()) {
        view->deleteLater();
        view->setHidden(true);
        return;
    }
    view->setHidden(true);
    m_reusable[view->reuseIdentifier()].append(view);
}

void MAMapView::updateCallout()
{
    MAAnnotationView *anchor = nullptr;
    for (const MAAnnotationPtr &annotation : std::as_const(m_selected)) {
        MAAnnotationView *view = viewForAnnotation(annotation);
        if (view && view->canShowCallout() && !annotation->title().isEmpty())
            anchor = view;
    }
    if (!anchor) {
        if (m_callout)
            m_callout->setHidden(true);
        return;
    }
    if (!m_callout)
        m_callout = new MACalloutView;
    if (m_callout->superview() != this)
        addSubview(m_callout);
    m_callout->setTitle(anchor->annotation()->title());
    m_callout->setHidden(false);
    const QRectF pin = anchor->frame();
    const QPointF tip = QPointF(pin.center().x(), pin.top() - kMapViewCalloutGap) + anchor->calloutOffset();
    const QSizeF size = m_callout->frame().size();
    m_callout->setFrame(QRectF(QPointF(tip.x() - size.width() / 2, tip.y() - size.height()), size));
    bringSubviewToFront(m_callout);
}

void MAMapView::draw(QPainter &painter)
{
    if (!m_tiles->covers(m_region, bounds().size()))
        MapBackgroundPainter::paint(painter, bounds().size(), m_region);
    m_tiles->paint(painter, m_region, bounds().size());
    if (m_showsScale)
        MapScaleBar::paint(painter, bounds().size(), m_region);
}
