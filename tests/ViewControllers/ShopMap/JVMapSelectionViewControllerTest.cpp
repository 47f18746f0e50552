// The map position picker: where the map starts (the caller's position or the first fix), the pin
// fixed over the centre, the hint that a touch on the map hides, and what it reports: confirm pops
// and then posts the centre, back and swipe-back post nothing.
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Device/FixedPositionSource.h"
#include "Platform/Device/LocationManager.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "Vendors/MapService/MAMapView.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shop/ShopMap/JVMapSelectionViewController.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using Picker = JVMapSelectionViewController;
using Status = pf::LocationServices::AuthorizationStatus;

pf::Location at(double latitude, double longitude)
{
    pf::Location location;
    location.latitude = latitude;
    location.longitude = longitude;
    return location;
}

// Runs the picker on a real navigation stack with a scripted position source. It counts the
// sources made, collects the posted positions and notes the picker's state at the moment of
// posting.
class JVMapSelectionViewControllerTest : public frametest::FrameTest
{
protected:
    JVMapSelectionViewControllerTest()
    {
        // The bar button's colour is compared with a skin colour below, so the theme is fixed
        // before a screen is made.
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        pf::LocationServices::setAuthorizationStatus(Status::AuthorizedWhenInUse);
        // A source is made when location updates begin, so the counter shows whether the picker
        // asked for a position at all.
        pf::LocationServices::setSourceFactory([this] {
            ++sourcesMade;
            return std::make_unique<pf::FixedPositionSource>(fixes);
        });
        pf::NotificationCenter::defaultCenter().addObserver(
            &m_observer, JVMapSelectionViewControllerDidSelectCenterLocationNotification, [this](const pf::Notification &n) {
                posted.append(n.object().value<pf::Location>());
                // Looks at the stack while the notice is being delivered. The flag becomes true
                // when the picker is still on top but its map and its location manager have
                // already lost their delegates; with another screen on top it is false.
                auto *picker = m_stack ? qobject_cast<Picker *>(m_stack->topViewController()) : nullptr;
                tornDownWhenPosted = picker && !picker->mapView()->delegate() && !picker->locationManager()->delegate();
            });
        // A plain root lies under the picker, so a stack of one means the picker has closed.
        m_stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(m_stack);
        uitest::settle();
    }
    ~JVMapSelectionViewControllerTest() override
    {
        pf::NotificationCenter::defaultCenter().removeObserver(&m_observer);
        // The factory captures this fixture, so it must not stay installed after the fixture is
        // gone.
        pf::LocationServices::setSourceFactory({});
        auto &defaults = pf::UserDefaults::standardUserDefaults();
        // The authorization and the enabled switch are kept in the user defaults; without this the
        // test that disables location services would affect later ones.
        for (const QString &key : {pf::LocationServices::AuthorizationKey, pf::LocationServices::AnswerKey,
                                   pf::LocationServices::EnabledKey})
            defaults.removeObjectForKey(key);
    }

    // Made by name and pushed, as the shop editor does.
    Picker *open(const QVariant &start = {})
    {
        std::unique_ptr<pf::ViewController> made = ScreenByName::make(QStringLiteral("JVMapSelectionViewController"));
        // The start is set before the push, since the picker decides at its start whether it needs
        // a fix.
        if (start.isValid())
            EXPECT_TRUE(ScreenByName::set(made.get(), "centerLocation", start));
        auto *picker = qobject_cast<Picker *>(made.release());
        // A fatal assertion needs a function returning void, so this one only records the failure
        // and the tests repeat the check with ASSERT_NE.
        EXPECT_NE(picker, nullptr);
        m_stack->pushViewController(picker, false);
        uitest::settle();
        return picker;
    }
    static MapPoint centreOf(Picker *picker) { return picker->mapView()->centerCoordinate(); }
    void writeShot(const QString &name)
    {
        // Without rest the function returns here and writes no picture of a half-finished state.
        ASSERT_TRUE(uitest::waitForRest(&window()));
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // Members are built before the constructor body runs, so this already applies when the root is
    // shown.
    uitest::ImmediateAnimations immediate;
    // The first fix is the one the map should take. The second lies clearly elsewhere, so a map
    // that followed it would be noticed.
    QList<pf::Location> fixes{at(30.25, 120.15), at(31.0, 121.0)};
    int sourcesMade = 0;
    QList<pf::Location> posted;
    bool tornDownWhenPosted = false;
    QPointer<JurvanNavigationController> m_stack;

private:
    QObject m_observer;
};

TEST_F(JVMapSelectionViewControllerTest, AStartingPositionCentresTheMapUnderThePinWithoutAskingForAFix)
{
    Picker *picker = open(QVariant::fromValue(at(27.8372, 119.6581)));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(centreOf(picker), (MapPoint{27.8372, 119.6581}));
    EXPECT_EQ(sourcesMade, 0) << "no location updates with a starting position";
    EXPECT_FALSE(picker->locationManager()->isUpdating());

    EXPECT_EQ(picker->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    // The map fills the window below the bar: 64 and 504 make 568.
    EXPECT_EQ(picker->mapView()->frame(), QRectF(0, 64, 320, 504));
    EXPECT_EQ(picker->navigationBar()->rightButton()->frame(), QRectF(255, 26, 55, 31)) << "6 points into the band under the status bar";
    EXPECT_EQ(picker->navigationBar()->rightButton()->titleColor(pf::Control::Normal), skinColor(SkinPalette::i));
    // The pin's tip (14.5 across, 36 down) lies on the map's centre.
    const QPointF centre = picker->mapView()->frame().center();
    // The map's centre is at 160, 316, which puts the pin at 145.5, 280. It is 46 high, so its
    // last 10 points hang below the centre.
    EXPECT_EQ(picker->pinView()->frame(), QRectF(centre.x() - 14.5, centre.y() - 36, 29, 46));
    const QRectF prompt = picker->promptLabel()->frame();
    EXPECT_DOUBLE_EQ(prompt.center().x(), 160);
    // The hint ends 5 points above the pin, at 275 with the numbers above.
    EXPECT_DOUBLE_EQ(prompt.bottom(), picker->pinView()->frame().top() - 5);
    EXPECT_FALSE(picker->mapView()->showsUserLocation());
    EXPECT_TRUE(uitest::showsTexts(picker->view(), {Picker::TitleText, Picker::ConfirmTitle, Picker::PromptText}));
    writeShot(QStringLiteral("map_selection"));

    // Confirming untouched leaves first (the map torn down, the pop asked for), then posts the
    // starting centre.
    picker->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_EQ(posted.size(), 1);
    // The untouched start comes back without rounding, so exact equality is right here.
    EXPECT_EQ(posted.first().latitude, 27.8372);
    EXPECT_EQ(posted.first().longitude, 119.6581);
    EXPECT_EQ(m_stack->viewControllers().size(), 1);
    EXPECT_TRUE(tornDownWhenPosted);
}

TEST_F(JVMapSelectionViewControllerTest, WithoutAStartTheFirstFixCentresTheMapOnce)
{
    Picker *picker = open();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waitUntil([&] { return centreOf(picker) == (MapPoint{30.25, 120.15}); }));
    // The picker stops the updates itself after the first fix.
    ASSERT_TRUE(waitUntil([&] { return !picker->locationManager()->isUpdating(); }));
    // Leaves time for the second fix to arrive if updates were still running; without the wait the
    // next check would pass too easily.
    processEventsFor(50);
    EXPECT_EQ(centreOf(picker), (MapPoint{30.25, 120.15})) << "later fixes do not move the map";
    EXPECT_EQ(picker->locationManager()->distanceFilter(), Picker::kLocationDistanceFilter);

    picker->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().latitude, 30.25);
    EXPECT_EQ(posted.first().longitude, 120.15);
}

TEST_F(JVMapSelectionViewControllerTest, WithoutLocationServicesTheMapStaysAndConfirmStillWorks)
{
    // Has to come before the picker is opened, which is when it would begin to look for a
    // position.
    pf::LocationServices::setLocationServicesEnabled(false);
    Picker *picker = open();
    ASSERT_NE(picker, nullptr);
    // With no start and no fix the map keeps its own centre. The test takes it as it is and
    // expects the same point in the notice.
    const MapPoint before = centreOf(picker);
    EXPECT_EQ(sourcesMade, 0);
    picker->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ((MapPoint{posted.first().latitude, posted.first().longitude}), before);
}

TEST_F(JVMapSelectionViewControllerTest, BackAndSwipeBackPostNothing)
{
    Picker *picker = open(QVariant::fromValue(at(27.8372, 119.6581)));
    picker->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_EQ(m_stack->viewControllers().size(), 1);

    // The second picker has the same start, so a position posted by either way out would show in
    // the shared list at the end.
    open(QVariant::fromValue(at(27.8372, 119.6581)));
    uitest::Finger finger(window());
    // The finger moves at a height of 40, inside the 64 point bar, so the map below does not take
    // the drag for itself.
    finger.down(QPointF(40, 40));
    finger.moveTo(QPointF(60, 40));
    finger.moveTo(QPointF(220, 40));
    finger.up();
    uitest::settle();
    EXPECT_EQ(m_stack->viewControllers().size(), 1) << "the swipe closed the picker";
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(JVMapSelectionViewControllerTest, ATouchOnTheBarKeepsTheHintAndTheFirstOnTheMapHidesIt)
{
    Picker *picker = open(QVariant::fromValue(at(27.8372, 119.6581)));
    // A height of 30 lies on the bar, which ends at 64.
    uitest::Finger(window()).tap(QPointF(160, 30));
    uitest::settle();
    EXPECT_FALSE(picker->promptLabel()->isHidden());
    // This point is on the map and well away from the pin, so it is the map's own touch that hides
    // the hint.
    uitest::Finger(window()).tap(QPointF(60, 450));
    ASSERT_TRUE(waitUntil([&] { return picker->promptLabel()->isHidden(); }));
    EXPECT_EQ(centreOf(picker), (MapPoint{27.8372, 119.6581})) << "a tap does not move the map";
}

} // namespace
