#include "Vendors/MapService/MAMapView.h"

#include "Platform/Device/LocationManager.h"
#include "Platform/UI/Controls/ValueAnimation.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MACalloutView.h"
#include "Vendors/MapService/MAUserLocation.h"
#include "Vendors/MapService/MapBackgroundPainter.h"

#include <QEasingCurve>

#include <algorithm>
#include <utility>

namespace {

// Marks this far outside the view still count as in sight, so a pin's image never pops in at
// the edge.
constexpr qreal kMapViewSightMargin = 60;
constexpr qreal kMapViewCalloutGap = 2;

} // namespace

MAMapView::MAMapView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_userLocation(std::make_shared<MAUserLocation>())
{
    setClipsToBounds(true);
    auto *tap = new pf::TapGestureRecognizer(this);
    tap->addAction([this](pf::GestureRecognizer *recognizer) { tapped(recognizer->locationInView(this)); });
    addGestureRecognizer(tap);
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

QPointF MAMapView::convertCoordinate(const MapPoint &coordinate) const
{
    return m_region.pointInView(coordinate, bounds().size());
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
        if (view && !view->isHidden() && view->annotation() != m_userLocation && view->frame().contains(point)) {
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
    if (m_delegate)
        m_delegate->mapViewDidUpdateUserLocation(this, m_userLocation.get(), true);
}

// Views ---------------------------------------------------------------------------------------

bool MAMapView::isInSight(const MAAnnotationPtr &annotation) const
{
    const QRectF sight = bounds().adjusted(-kMapViewSightMargin, -kMapViewSightMargin, kMapViewSightMargin,
                                           kMapViewSightMargin);
    return sight.contains(convertCoordinate(annotation->coordinate()));
}

void MAMapView::layoutSubviews()
{
    updateAnnotationViews();
    updateCallout();
}

void MAMapView::updateAnnotationViews()
{
    const QList<MAAnnotationPtr> shown = annotations();
    for (auto it = m_views.begin(); it != m_views.end();) {
        MAAnnotationView *view = it.value();
        const bool keep = view && std::any_of(shown.cbegin(), shown.cend(), [&it](const MAAnnotationPtr &annotation) {
            return annotation.get() == it.key();
        });
        if (keep) {
            ++it;
            continue;
        }
        it = m_views.erase(it);
        recycle(view);
    }
    for (const MAAnnotationPtr &annotation : shown) {
        MAAnnotationView *view = viewForAnnotation(annotation);
        if (!isInSight(annotation) && !m_selected.contains(annotation)) {
            if (view) {
                m_views.remove(annotation.get());
                recycle(view);
            }
            continue;
        }
        if (!view)
            view = makeView(annotation);
        view->setCenter(convertCoordinate(annotation->coordinate()) + view->centerOffset());
    }
}

MAAnnotationView *MAMapView::makeView(const MAAnnotationPtr &annotation)
{
    MAAnnotationView *view = m_delegate ? m_delegate->mapViewViewForAnnotation(this, annotation) : nullptr;
    if (!view) {
        view = new MAAnnotationView(annotation, QString());
        if (annotation == m_userLocation)
            view->setImage(m_userLocationImage);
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
    const QSizeF size = m_callout->frame().size();
    m_callout->setFrame(QRectF(QPointF(pin.center().x() - size.width() / 2, pin.top() - kMapViewCalloutGap - size.height()), size));
    bringSubviewToFront(m_callout);
}

void MAMapView::draw(QPainter &painter)
{
    MapBackgroundPainter::paint(painter, bounds().size(), m_region);
}
