/*
 * Puts a provider map on screen and checks which providers get pins, what a selection reports, and
 * what is left once the map is cleared. The fixture is also the map's delegate, but a test must
 * call setDelegate(this) itself before pins are added or selections reach `reported`. Providers go
 * in through addServiceProviders; the tests then compare the screen's own annotation list with
 * what the map view holds, two things that differ after clearMapView.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/JurvanServiceProvider.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/ServiceProvider/JVMapServiceProviderViewController.h"
#include "ViewControllers/ServiceProvider/JurvanSPAnnotation.h"

namespace {

// Takes the place as text because the model stores it that way, which lets the batches hold an
// empty or non-numeric latitude.
std::shared_ptr<JurvanServiceProvider> providerAt(const char *id, const char *lat, const char *lng)
{
    auto sp = std::make_shared<JurvanServiceProvider>();
    sp->spId = QString::fromLatin1(id);
    sp->lat = QString::fromLatin1(lat);
    sp->lng = QString::fromLatin1(lng);
    return sp;
}

// The provider map as a subclass screen uses it: shown, its map placed, the owner told of
// selections.
class JVMapServiceProviderViewControllerTest : public frametest::FrameTest, public JVMapBaseViewControllerDelegate
{
protected:
    JVMapServiceProviderViewControllerTest()
    {
        auto *screen = new JVMapServiceProviderViewController;
        map = screen;
        showRoot(screen);
        screen->initMapView();
        uitest::settle();
    }
    void mapViewControllerDidSelectData(JVMapBaseViewController *, const pf::CodingPtr &data) override
    {
        // A failed cast appends null, so a report of some other object still counts in
        // reported.size().
        reported.append(std::dynamic_pointer_cast<JurvanServiceProvider>(data));
    }
    // Searches what the map view holds, not the screen's own list. Annotations of other types fail
    // the cast and are skipped; null means no pin has that id.
    std::shared_ptr<JurvanSPAnnotation> pinOf(const QString &spId) const
    {
        for (const MAAnnotationPtr &annotation : map->mapView()->annotations())
            if (auto pin = std::dynamic_pointer_cast<JurvanSPAnnotation>(annotation); pin && pin->sp()->spId == spId)
                return pin;
        return nullptr;
    }
    void layOut() const
    {
        // Marks the layout stale first, so that layoutIfNeeded has work to do and runs it now
        // rather than on a later turn of the event loop.
        map->mapView()->setNeedsLayout();
        map->mapView()->layoutIfNeeded();
    }

    JVMapServiceProviderViewController *map = nullptr;
    QList<std::shared_ptr<JurvanServiceProvider>> reported;
    // Only "1" can be placed: "2" has no latitude and the latitude of "3" is not a number.
    const QList<std::shared_ptr<JurvanServiceProvider>> batch1{providerAt("1", "30.25", "120.15"),
                                                               providerAt("2", "", "120.16"),
                                                               providerAt("3", "north", "120.16")};
    const QList<std::shared_ptr<JurvanServiceProvider>> batch2{providerAt("4", "30.26", "120.14"),
                                                               providerAt("5", "30.24", "120.17")};
};

TEST_F(JVMapServiceProviderViewControllerTest, PinsComeOnlyWithADelegateAndOnlyForPlacedProviders)
{
    // Kept to show that adding providers without a delegate does not zoom the map either.
    const MapRegion before = map->mapView()->region();
    map->addServiceProviders(batch1);
    EXPECT_TRUE(map->annotations().isEmpty()) << "no delegate, no pins";
    EXPECT_EQ(map->mapView()->region().zoomLevel, before.zoomLevel);

    map->setDelegate(this);
    // The same batch again, now with a delegate. "1" still appears once in the ids below, because
    // the first call left nothing behind.
    map->addServiceProviders(batch1);
    map->addServiceProviders(batch2);
    QStringList ids;
    for (const MAAnnotationPtr &annotation : map->annotations())
        ids.append(std::static_pointer_cast<JurvanSPAnnotation>(annotation)->sp()->spId);
    EXPECT_EQ(ids, (QStringList{"1", "4", "5"})) << "both batches in order, the unplaced left out";
    layOut();
    for (const MAAnnotationPtr &annotation : map->annotations())
        EXPECT_TRUE(map->mapView()->bounds().contains(map->mapView()->convertCoordinate(annotation->coordinate())));

    // Fresh data replaces the pins rather than stacking on them.
    map->removeAnnotationData();
    // Three pins were up before the removal; had they stayed, the map would now hold 3 + 2 = 5
    // instead of 2.
    map->addServiceProviders(batch2);
    EXPECT_EQ(map->mapView()->annotations().size(), 2);
    // Setting up the map again also empties the screen's annotation list.
    map->initMapView();
    EXPECT_TRUE(map->annotations().isEmpty());
}

TEST_F(JVMapServiceProviderViewControllerTest, SelectionsReportAnotherProviderOnceAndTheMapsOwnObject)
{
    map->setDelegate(this);
    map->addServiceProviders(batch2);
    layOut();

    // This is the very object the pin holds, so the delegate would learn nothing new.
    map->selectServiceProvider(batch2.at(0), false);
    layOut();
    EXPECT_TRUE(reported.isEmpty()) << "the same object selected from code is not reported";
    map->selectServiceProvider(batch2.at(0), false);
    EXPECT_TRUE(reported.isEmpty());

    // An equal provider (same id, another object) selects that pin and reports the map's own.
    const auto twin = providerAt("5", "30.24", "120.17");
    // Matching goes by spId, so the twin finds pin "5". The report and selectedServiceProvider are
    // compared by pointer, which proves they give batch2's object and not the twin.
    map->selectServiceProvider(twin, false);
    layOut();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first(), batch2.at(1));
    EXPECT_EQ(map->selectedServiceProvider(), batch2.at(1));

    // An unknown id leaves the selection on "5", while a null provider clears it. Neither adds to
    // the one report made so far.
    map->selectServiceProvider(providerAt("9", "1", "1"), false);
    EXPECT_EQ(map->mapView()->selectedAnnotations(), QList<MAAnnotationPtr>{pinOf("5")}) << "not on the map: nothing";
    map->selectServiceProvider(nullptr, false);
    EXPECT_TRUE(map->mapView()->selectedAnnotations().isEmpty());
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(JVMapServiceProviderViewControllerTest, AClearedMapHoldsNothingAndCallsNoOneBack)
{
    map->setDelegate(this);
    map->addServiceProviders(batch2);
    layOut();
    map->clearMapView();
    EXPECT_TRUE(map->mapView()->annotations().isEmpty());
    EXPECT_FALSE(map->mapView()->showsUserLocation());
    EXPECT_EQ(map->mapView()->delegate(), nullptr);
    EXPECT_EQ(map->annotations().size(), 2) << "the list is kept";
    // The kept list still has its annotations, so one can be put back and selected by hand. With
    // the map's delegate gone, that selection reaches nobody.
    map->mapView()->addAnnotation(map->annotations().first());
    map->mapView()->selectAnnotation(map->annotations().first(), false);
    layOut();
    EXPECT_TRUE(reported.isEmpty());
}

} // namespace
