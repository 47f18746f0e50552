/*
 * Drives a map view in a shown window and checks its marks, selection, callouts, user location,
 * dragging and wheel zoom from the outside. The fixture centres a 320 x 504 map between two
 * annotations, while a recording delegate supplies the pin views and logs what the map reports.
 * Tests change the map, force a layout where views have to exist, and then compare frames,
 * selection and the log. Location settings live outside the fixture, so it resets them when each
 * test ends.
 */
#include "Platform/Device/FixedPositionSource.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MACalloutView.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MAPointAnnotation.h"
#include "Vendors/MapService/MAUserLocation.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QImage>
#include <QWheelEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Status = pf::LocationServices::AuthorizationStatus;

// An annotation view is centred on its point plus this offset. A pin 40 points high reaches 20
// below its centre, so lifting the centre by 20 puts its foot on the point.
const QPointF kPinOffset(0, -20);

// The bitmap has two pixels per point: a size of 20 x 40 gives 40 x 80 pixels, which at scale 2
// still measures 20 x 40 points.
pf::Image plainImage(const QSizeF &size, const QColor &colour)
{
    QImage bitmap((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(colour);
    return pf::Image(bitmap, 2);
}

std::shared_ptr<MAPointAnnotation> pointAt(double latitude, double longitude, const QString &title)
{
    auto annotation = std::make_shared<MAPointAnnotation>();
    annotation->setCoordinate(MapPoint{latitude, longitude});
    annotation->setTitle(title);
    return annotation;
}

// A view may have no annotation; the question mark then shows up in the log instead of a null
// pointer being followed.
QString titleOf(const MAAnnotationView *view)
{
    return view->annotation() ? view->annotation()->title() : QStringLiteral("?");
}

// A map owner that marks point annotations with 20 x 40 pins standing on their point, and writes
// down what the map tells it.
class RecordingMapOwner : public MAMapViewDelegate
{
public:
    MAAnnotationView *mapViewViewForAnnotation(MAMapView *mapView, const MAAnnotationPtr &annotation) override
    {
        // Null leaves the choice of view to the map, which is how the user's own mark can get the
        // image set on the map.
        if (!std::dynamic_pointer_cast<MAPointAnnotation>(annotation))
            return nullptr;
        // Recycled views are noted, so a test can tell them from new ones. Image, offset and
        // callout flag are then set on both paths, so that a recycled view carries nothing over
        // from its last use.
        MAAnnotationView *view = mapView->dequeueReusableAnnotationViewWithIdentifier(QStringLiteral("pin"));
        if (view)
            reused.append(view);
        else
            view = new MAAnnotationView(annotation, QStringLiteral("pin"));
        view->setImage(plainImage(QSizeF(20, 40), Qt::red));
        view->setCenterOffset(kPinOffset);
        view->setCanShowCallout(callouts);
        return view;
    }
    void mapViewDidSelectAnnotationView(MAMapView *, MAAnnotationView *view) override
    {
        events.append(QStringLiteral("select ") + titleOf(view));
    }
    void mapViewDidDeselectAnnotationView(MAMapView *, MAAnnotationView *view) override
    {
        events.append(QStringLiteral("deselect ") + titleOf(view));
    }
    void mapViewDidUpdateUserLocation(MAMapView *, MAUserLocation *userLocation, bool updatingLocation) override
    {
        // Updates without a position are left out, so "user" in the log means that a location has
        // really arrived.
        if (updatingLocation && userLocation->location())
            events.append(QStringLiteral("user"));
    }

    void mapViewRegionDidChangeAnimated(MAMapView *, bool) override { ++regionChanges; }
    void mapViewDidAddAnnotationViews(MAMapView *, const QList<MAAnnotationView *> &views) override
    {
        for (const MAAnnotationView *view : views)
            added.append(titleOf(view));
    }
    void mapViewDidChangeUserTrackingMode(MAMapView *, MAUserTrackingMode mode, bool) override
    {
        trackingModes.append(mode);
    }

    QStringList events;
    QStringList added;
    QList<MAUserTrackingMode> trackingModes;
    int regionChanges = 0;
    QList<MAAnnotationView *> reused;
    // Read at the moment a view is handed out. Set it before the layout that makes the mark; views
    // made earlier keep the value they were given.
    bool callouts = false;
};

class MAMapViewTest : public ::testing::Test
{
protected:
    // The delegate is in place before the region is set, so the setup may already count as a
    // region change. Tests therefore compare with a count they take themselves.
    MAMapViewTest()
    {
        auto *root = new pf::ViewController;
        m_window.setRootViewController(root);
        map = new MAMapView(QRectF(0, 64, 320, 504));
        root->view()->addSubview(map);
        map->setDelegate(&owner);
        MapRegion region;
        region.center = MapPoint{30.25, 120.15};
        region.zoomLevel = 16;
        map->setRegion(region, false);
        uitest::show(m_window);
    }
    // Members are destroyed in reverse order, so the owner goes before the window. Clearing the
    // delegate first keeps the map from calling an owner that is gone. The source factory and the
    // two stored keys would otherwise carry over into the next test.
    ~MAMapViewTest() override
    {
        map->setDelegate(nullptr);
        pf::LocationServices::setSourceFactory({});
        auto &defaults = pf::UserDefaults::standardUserDefaults();
        for (const QString &key : {pf::LocationServices::AuthorizationKey, pf::LocationServices::AnswerKey})
            defaults.removeObjectForKey(key);
    }

    // Asks for a layout before running it, so the pass takes place even when the test has changed
    // nothing that would call for one.
    void layOut()
    {
        map->setNeedsLayout();
        map->layoutIfNeeded();
    }
    // A null target means window coordinates, which is what the finger works in; the map itself
    // starts 64 points below the top of its parent.
    QPointF windowPoint(const QPointF &inMap) const { return map->convertPointTo(inMap, nullptr); }

    pf::Window m_window;
    RecordingMapOwner owner;
    MAMapView *map = nullptr;
    // Both share the latitude of the map's centre and lie 0.002 degrees to either side of it, so
    // they stand at the same height, one right and one left of x = 160.
    std::shared_ptr<MAPointAnnotation> east = pointAt(30.25, 120.152, QStringLiteral("east"));
    std::shared_ptr<MAPointAnnotation> west = pointAt(30.25, 120.148, QStringLiteral("west"));
};

TEST_F(MAMapViewTest, MarksAreMadeWhenLaidOutAndStandOnTheirPoint)
{
    map->addAnnotations({east, west});
    EXPECT_EQ(map->viewForAnnotation(east), nullptr) << "views come with the layout, as on the phone";
    layOut();
    for (const auto &annotation : {east, west}) {
        MAAnnotationView *view = map->viewForAnnotation(annotation);
        ASSERT_NE(view, nullptr);
        const QPointF point = map->convertCoordinate(annotation->coordinate());
        EXPECT_EQ(view->frame().size(), QSizeF(20, 40));
        EXPECT_EQ(view->center(), point + kPinOffset);
        EXPECT_NEAR(view->frame().bottom(), point.y(), 1e-9) << "the pin's foot is on the point";
    }
    EXPECT_LT(map->convertCoordinate(west->coordinate()).x(), 160);
    EXPECT_GT(map->convertCoordinate(east->coordinate()).x(), 160);
}

TEST_F(MAMapViewTest, OneAnnotationIsSelectedAtATimeAndTheOwnerHearsOfEachChange)
{
    map->addAnnotations({east, west});
    map->selectAnnotation(east, false);
    EXPECT_EQ(map->selectedAnnotations(), QList<MAAnnotationPtr>{east});
    EXPECT_TRUE(owner.events.isEmpty()) << "the owner hears once the mark has its view";
    layOut();
    EXPECT_EQ(owner.events, QStringList{QStringLiteral("select east")});
    EXPECT_TRUE(map->viewForAnnotation(east)->isSelected());

    // The views exist by now, so the owner hears at once, without another layout. Choosing west
    // first gives up east, hence a deselect before each new select.
    map->selectAnnotation(west, false);
    map->selectAnnotation(east, false);
    // Neither selecting an annotation that was never added nor deselecting one that is not
    // selected may reach the owner or disturb the current selection.
    map->selectAnnotation(pointAt(1, 2, QStringLiteral("elsewhere")), false);
    map->deselectAnnotation(west, false);
    EXPECT_EQ(owner.events, (QStringList{QStringLiteral("select east"), QStringLiteral("deselect east"),
                                         QStringLiteral("select west"), QStringLiteral("deselect west"),
                                         QStringLiteral("select east")}));
    EXPECT_EQ(map->selectedAnnotations(), QList<MAAnnotationPtr>{east});
    EXPECT_FALSE(map->viewForAnnotation(west)->isSelected());
}

TEST_F(MAMapViewTest, ATapOnAMarkSelectsItAndATapOnTheGroundDeselects)
{
    map->addAnnotations({east, west});
    layOut();
    uitest::Finger finger(m_window);
    finger.tap(windowPoint(map->viewForAnnotation(west)->center()));
    EXPECT_EQ(map->selectedAnnotations(), QList<MAAnnotationPtr>{west});
    // Both marks stand on the centre line at y = 252 with their pins reaching up to 212, so a tap
    // at y = 450 meets only ground.
    finger.tap(windowPoint(QPointF(160, 450)));
    EXPECT_TRUE(map->selectedAnnotations().isEmpty());
    EXPECT_EQ(owner.events, (QStringList{QStringLiteral("select west"), QStringLiteral("deselect west")}));
}

TEST_F(MAMapViewTest, TheCalloutShowsTheTitleAboveASelectedMarkThatMayShowIt)
{
    for (const bool callouts : {false, true}) {
        SCOPED_TRACE(callouts);
        owner.callouts = callouts;
        // Each round needs a new annotation. The first round's shop stays on the map, and its view
        // was made with callouts off, so it could not show the second case.
        auto shop = pointAt(30.2501, 120.15, QStringLiteral("云溪县南街18号"));
        map->addAnnotation(shop);
        map->selectAnnotation(shop, false);
        layOut();
        MACalloutView *callout = map->calloutView();
        if (!callouts) {
            // A map that has had no callout to show may not have made the view yet, so null counts
            // as well as hidden.
            EXPECT_TRUE(!callout || callout->isHidden());
            map->deselectAnnotation(shop, false);
            continue;
        }
        ASSERT_NE(callout, nullptr);
        EXPECT_FALSE(callout->isHidden());
        EXPECT_EQ(callout->title(), shop->title());
        const QRectF pin = map->viewForAnnotation(shop)->frame();
        EXPECT_NEAR(callout->frame().center().x(), pin.center().x(), 1e-9);
        // The callout may leave a gap above the pin, but it must not cover it.
        EXPECT_LE(callout->frame().bottom(), pin.top());
        map->deselectAnnotation(shop, false);
        // No layout is forced in between: deselecting has to hide the callout by itself.
        EXPECT_TRUE(callout->isHidden());
    }
}

TEST_F(MAMapViewTest, AMarkOutOfSightGivesItsViewBackForReuse)
{
    map->addAnnotations({east});
    layOut();
    MAAnnotationView *first = map->viewForAnnotation(east);
    ASSERT_NE(first, nullptr);
    // The new centre is 0.75 degrees north and 0.85 degrees east, which at this zoom leaves the
    // mark far outside the view.
    map->setCenterCoordinate(MapPoint{31.0, 121.0});
    layOut();
    EXPECT_EQ(map->viewForAnnotation(east), nullptr);
    // The view is hidden and kept, not deleted, which is why the pointer may still be used here
    // and compared further down.
    EXPECT_TRUE(first->isHidden());
    map->setCenterCoordinate(MapPoint{30.25, 120.15});
    layOut();
    // Getting the same pointer back is not enough, since the map could have held on to it
    // privately. The owner's list shows that the view went through the reuse queue, and did so
    // exactly once.
    EXPECT_EQ(map->viewForAnnotation(east), first);
    EXPECT_EQ(owner.reused, QList<MAAnnotationView *>{first});
    EXPECT_FALSE(first->isHidden());
}

TEST_F(MAMapViewTest, ShowingAnnotationsFitsTheMapToTheirMarks)
{
    // This mark lies 0.06 degrees away in both directions, about thirty times as far out as east
    // and west, so the map has to zoom out to hold all three.
    auto far = pointAt(30.31, 120.21, QStringLiteral("far"));
    map->addAnnotations({east, west, far});
    map->showAnnotations(map->annotations(), false);
    layOut();
    // The outermost coordinates may lie exactly on the padded edge, so a millionth of a point is
    // allowed for rounding.
    const QRectF inner = map->bounds().marginsRemoved(MAMapView::kFittingPadding).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    for (const auto &annotation : {east, west, far}) {
        EXPECT_TRUE(inner.contains(map->convertCoordinate(annotation->coordinate())));
        MAAnnotationView *view = map->viewForAnnotation(annotation);
        ASSERT_NE(view, nullptr);
        // Checking coordinates alone would miss a pin cut off at the top, since it rises 40 points
        // above its point. The padding has to leave room for that.
        EXPECT_TRUE(map->bounds().contains(view->frame())) << "the whole pin shows";
    }
    EXPECT_LT(map->zoomLevel(), 16);
}

TEST_F(MAMapViewTest, TheUserIsAskedOnceAndThenMarkedWithTheMapsImage)
{
    // Status, prepared answer and source must all be in place before the map is told to show the
    // user, because that call is what asks for permission.
    pf::LocationServices::setAuthorizationStatus(Status::NotDetermined);
    pf::LocationServices::setAnswerToRequest(Status::AuthorizedWhenInUse);
    pf::Location here;
    here.latitude = 30.2512;
    here.longitude = 120.1498;
    // The position is captured by value, so the factory does not depend on this local variable
    // whenever it is called, and each call makes a source of its own.
    pf::LocationServices::setSourceFactory(
        [here] { return std::make_unique<pf::FixedPositionSource>(QList<pf::Location>{here}); });
    const pf::Image mark = plainImage(QSizeF(22, 22), Qt::blue);
    MAUserLocationRepresentation representation;
    representation.image = mark;
    map->updateUserLocationRepresentation(representation);

    map->setShowsUserLocation(true);
    EXPECT_EQ(pf::LocationServices::authorizationStatus(), Status::AuthorizedWhenInUse) << "the user was asked";
    // The position comes in later through the event loop, so the mark can be laid out only after
    // the owner has heard of it.
    ASSERT_TRUE(waitUntil([this] { return owner.events.contains(QStringLiteral("user")); }));
    layOut();
    EXPECT_EQ(map->annotations(), QList<MAAnnotationPtr>{map->userLocation()});
    MAAnnotationView *view = map->viewForAnnotation(map->userLocation());
    ASSERT_NE(view, nullptr);
    // The blue image shows that the map used its own representation and not the owner's red pin.
    EXPECT_EQ(view->image().bitmap(), mark.bitmap());
    EXPECT_EQ(view->center(), map->convertCoordinate(MapPoint{here.latitude, here.longitude}));

    map->setShowsUserLocation(false);
    layOut();
    EXPECT_TRUE(map->annotations().isEmpty());
    // The user location object can still be asked for after it has left the annotations; only its
    // mark is gone.
    EXPECT_EQ(map->viewForAnnotation(map->userLocation()), nullptr);
}

TEST_F(MAMapViewTest, AUserWhoRefusedIsNotLocated)
{
    pf::LocationServices::setAuthorizationStatus(Status::Denied);
    // The source has a position ready, so a map that went on to locate despite the refusal would
    // leave a location or a "user" event behind.
    pf::LocationServices::setSourceFactory(
        [] { return std::make_unique<pf::FixedPositionSource>(QList<pf::Location>{pf::Location{}}); });
    map->setShowsUserLocation(true);
    // Gives a wrongly started update the time to arrive; without it the checks below could pass
    // too early.
    uitest::settle();
    EXPECT_FALSE(map->userLocation()->location().has_value());
    EXPECT_TRUE(owner.events.isEmpty());
}

TEST_F(MAMapViewTest, ADraggingFingerMovesTheGroundWithItAndEndsFollowingTheUser)
{
    map->addAnnotations({east, west});
    layOut();
    EXPECT_EQ(owner.added, (QStringList{QStringLiteral("east"), QStringLiteral("west")}));
    // Following has to be on first, or the drag would have no mode to end and the log would lack
    // the change to None.
    map->setUserTrackingMode(MAUserTrackingMode::Follow, false);
    const QPointF before = map->convertCoordinate(east->coordinate());
    const int changesBefore = owner.regionChanges;

    uitest::Finger finger(m_window);
    // The finger goes down at y = 300, below both pins, so the drag begins on open ground.
    finger.down(windowPoint(QPointF(160, 300)));
    finger.dragBy(QPointF(-60, 40), 6);
    finger.up();
    uitest::settle();

    const QPointF after = map->convertCoordinate(east->coordinate());
    // The pan starts past a small slop, so the ground may trail the finger by that much.
    EXPECT_NEAR(after.x() - before.x(), -60, pf::PanGestureRecognizer::kHysteresis + 1);
    EXPECT_NEAR(after.y() - before.y(), 40, pf::PanGestureRecognizer::kHysteresis + 1);
    // The mark has to move along with the ground, as no layout is forced after the drag.
    EXPECT_NEAR(map->viewForAnnotation(east)->center().x(), after.x() + kPinOffset.x(), 1e-6);
    EXPECT_TRUE(map->selectedAnnotations().isEmpty()) << "a drag is no tap";
    EXPECT_EQ(map->userTrackingMode(), MAUserTrackingMode::None);
    EXPECT_EQ(owner.trackingModes, (QList<MAUserTrackingMode>{MAUserTrackingMode::Follow, MAUserTrackingMode::None}));
    // One drag may report any number of region changes, so only an increase is asked for.
    EXPECT_GT(owner.regionChanges, changesBefore);
}

TEST_F(MAMapViewTest, RemovedAnnotationsLoseTheirMarksAndTheirSelection)
{
    map->addAnnotations({east, west});
    map->selectAnnotation(east, false);
    layOut();
    // Fetched before the removal, because afterwards the annotation no longer leads to its view.
    // The view must outlive the removal for the check on hiding to work.
    MAAnnotationView *eastView = map->viewForAnnotation(east);
    map->removeAnnotations({east});
    layOut();
    EXPECT_EQ(map->annotations(), QList<MAAnnotationPtr>{west});
    EXPECT_TRUE(map->selectedAnnotations().isEmpty());
    EXPECT_EQ(map->viewForAnnotation(east), nullptr);
    EXPECT_TRUE(eastView->isHidden());
    map->selectAnnotation(east, false);
    EXPECT_TRUE(map->selectedAnnotations().isEmpty()) << "what is off the map cannot be selected";
}

TEST_F(MAMapViewTest, ATapPicksTheFrontMarkAndPassesThroughMarksThatTakeNoTouches)
{
    // Two marks a few points apart: their pins overlap.
    auto back = pointAt(30.25, 120.15, QStringLiteral("back"));
    auto front = pointAt(30.25, 120.15003, QStringLiteral("front"));
    map->addAnnotations({back, front});
    layOut();
    MAAnnotationView *backView = map->viewForAnnotation(back);
    MAAnnotationView *frontView = map->viewForAnnotation(front);
    ASSERT_TRUE(backView && frontView);
    // Sets the stacking order outright, so the result does not depend on the order in which the
    // layout added the views.
    map->bringSubviewToFront(frontView);
    const QPointF overlap = (backView->frame() & frontView->frame()).center();
    // Without a shared area the centre computed above would mean nothing, and the taps would prove
    // nothing about which mark is in front.
    ASSERT_FALSE((backView->frame() & frontView->frame()).isEmpty());

    uitest::Finger finger(m_window);
    finger.tap(windowPoint(overlap));
    EXPECT_EQ(map->selectedAnnotations(), QList<MAAnnotationPtr>{front});
    // The same tap now has to fall through to the mark behind. As front is still selected, this
    // also shows the selection moving from one to the other.
    frontView->setUserInteractionEnabled(false);
    finger.tap(windowPoint(overlap));
    EXPECT_EQ(map->selectedAnnotations(), QList<MAAnnotationPtr>{back});
}

TEST_F(MAMapViewTest, AWheelNotchZoomsHalfALevelAroundThePointer)
{
    // The pointer is kept away from the map's centre, because a plain zoom about the centre would
    // hold that point still anyway.
    const QPointF pointer(80, 120);
    // Taken once, before both zooms, so any drift from the first would still show after the
    // second.
    const MapPoint under = map->convertPoint(pointer);
    for (const int notches : {1, -2}) {
        const double before = map->zoomLevel();
        // Qt reports 120 units for one wheel notch. One notch takes level 16 to 16.5, and two
        // notches back take it to 15.5.
        QWheelEvent wheel(map->pointToWidget(pointer), map->mapToGlobal(map->pointToWidget(pointer)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(map, &wheel);
        EXPECT_DOUBLE_EQ(map->zoomLevel(), before + 0.5 * notches);
        const QPointF stays = map->convertCoordinate(under);
        EXPECT_NEAR(stays.x(), pointer.x(), 1e-6);
        EXPECT_NEAR(stays.y(), pointer.y(), 1e-6);
    }
}

} // namespace
