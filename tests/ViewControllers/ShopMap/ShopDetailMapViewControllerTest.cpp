/*
 * Checks the map page of a single shop, from making it by class name to the pin, the callout, the
 * user's mark and the way back. The fixture writes a recorded track to a temporary file, points
 * the location services at it through the shared user defaults, and shows a navigation stack;
 * open() then pushes a page on that stack. Tests that tap the map first wait for the user's
 * position, because its arrival moves the map. The rules for turning a record into a pin, and for
 * which records the registry accepts, are tested without the stack.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SimpleShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MACalloutView.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MAUserLocation.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Shared/Map/MapPinView.h"
#include "ViewControllers/Shop/ShopMap/JurvanFormAnnotation.h"
#include "ViewControllers/Shop/ShopMap/ShopDetailMapViewController.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {

using Status = pf::LocationServices::AuthorizationStatus;

// The receiver's track: one fix at 30.25 N, 120.15 E.
const QByteArray kTrack = "$GPRMC,020000.00,A,3015.0000,N,12009.0000,E,0.0,0.0,131226,,,A*54\r\n"
                          "$GPGGA,020000.00,3015.0000,N,12009.0000,E,1,08,0.9,12.0,M,0.0,M,,*61\r\n";
// The track writes degrees and minutes run together: 3015.0000 is 30° and 15 minutes, 30 + 15/60 =
// 30.25, and 12009.0000 is 120 + 9/60 = 120.15. A change to the track has to be matched here, and
// in the checksum after the * of both sentences.
const MapPoint kTrackPoint{30.25, 120.15};

// Coordinates go in as text, as the record holds them, so the pin cases can also pass empty or
// malformed values. The shop has a title, yet its pin is expected to have none, which is why it
// gets no callout.
std::shared_ptr<JurvanShop> shopAt(const QString &lat, const QString &lng)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->formId = QStringLiteral("3101");
    shop->title = QStringLiteral("溪畔小厨");
    shop->lat = lat;
    shop->lng = lng;
    return shop;
}

// The owner's address is the text expected as the pin's title and in the callout, so it must not
// be empty here.
std::shared_ptr<SimpleShop> simpleShopAt(const QString &lat, const QString &lng)
{
    auto shop = std::make_shared<SimpleShop>();
    shop->itemId = QStringLiteral("3102");
    shop->ownerAddress = QStringLiteral("云溪县南街18号");
    shop->lat = lat;
    shop->lng = lng;
    return shop;
}

pf::Image named(const QString &name)
{
    return pf::ImageCatalog::shared().named(name);
}

// The shop's map page pushed on a stack over a first screen, the way the shop page opens it,
// with the device's position read from a recorded track.
class ShopDetailMapViewControllerTest : public frametest::FrameTest
{
protected:
    // Runs before each test body and leaves a stack with one blank screen. The track and the
    // permission are in place before a page is opened, so a page finds its position source ready
    // and has no need to ask the user.
    ShopDetailMapViewControllerTest()
    {
        m_track.open();
        m_track.write(kTrack);
        // QTemporaryFile buffers what is written. Without the flush, a reader opening the file by
        // its name could find it empty.
        m_track.flush();
        // The name exists only once the file has been opened; before that QTemporaryFile returns
        // an empty one.
        pf::UserDefaults::standardUserDefaults().setObject(m_track.fileName(), pf::LocationServices::NmeaFileKey);
        pf::LocationServices::setAuthorizationStatus(Status::AuthorizedWhenInUse);
        m_stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(m_stack);
        uitest::settle();
    }
    ~ShopDetailMapViewControllerTest() override
    {
        // The defaults are shared by the tests of this program, so a key left behind would give
        // the next test this one's permission, answer or track. The answer is set by one test
        // only, but is removed after all of them.
        auto &defaults = pf::UserDefaults::standardUserDefaults();
        for (const QString &key : {pf::LocationServices::AuthorizationKey, pf::LocationServices::AnswerKey,
                                   pf::LocationServices::NmeaFileKey})
            defaults.removeObjectForKey(key);
    }

    // Makes the page through the registry, as a request by class name does, and pushes it without
    // animation. Returns null, with a failure recorded, if the registry makes nothing or something
    // of another class; callers must check before using the page.
    ShopDetailMapViewController *open(const pf::CodingPtr &shop)
    {
        ScreenRequest request;
        request.className = QStringLiteral("ShopDetailMapViewController");
        request.initializer = ScreenRequest::Initializer::WithForm;
        request.record = shop;
        std::unique_ptr<QObject> made = ViewControllerRegistry::make({request});
        auto *page = qobject_cast<ShopDetailMapViewController *>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        // Until here the unique_ptr deletes the object on an early return. From here the page
        // belongs to the stack; without the release it would be deleted at the end of this method
        // while still on show.
        made.release();
        m_stack->pushViewController(page, false);
        uitest::settle();
        return page;
    }
    // The track's fix has arrived and the map has settled around the shop and the user.
    static ::testing::AssertionResult waitForUser(ShopDetailMapViewController *page)
    {
        // The user location object exists before there is a fix, so the wait is for its view on
        // the map.
        MAMapView *map = page->mapView();
        if (!waitUntil([map] { return map->viewForAnnotation(map->userLocation()) != nullptr; }))
            return ::testing::AssertionFailure() << "no position";
        uitest::settle();
        return ::testing::AssertionSuccess();
    }
    // Picks out the shop's pin by its type, which skips the user's own mark. It returns null if
    // there is none and the last one if there are several, so pinCount() is needed to prove there
    // is just one.
    static std::shared_ptr<JurvanFormAnnotation> pinOf(ShopDetailMapViewController *page)
    {
        std::shared_ptr<JurvanFormAnnotation> found;
        for (const MAAnnotationPtr &annotation : page->mapView()->annotations())
            if (auto pin = std::dynamic_pointer_cast<JurvanFormAnnotation>(annotation))
                found = pin;
        return found;
    }
    static int pinCount(ShopDetailMapViewController *page)
    {
        int count = 0;
        for (const MAAnnotationPtr &annotation : page->mapView()->annotations())
            count += std::dynamic_pointer_cast<JurvanFormAnnotation>(annotation) ? 1 : 0;
        return count;
    }
    // A view does not tell which picture it was given, so the bitmap is compared with that of the
    // named image. Blue stands for the selected pin, red for one that is not selected.
    static bool isBlue(MAAnnotationView *view)
    {
        return view->image().bitmap() == named(MapPinView::BluePinImageName).bitmap();
    }
    static bool isRed(MAAnnotationView *view)
    {
        return view->image().bitmap() == named(MapPinView::RedPinImageName).bitmap();
    }
    // A map without a callout and a map with a hidden one both count as showing none.
    static bool calloutShows(ShopDetailMapViewController *page)
    {
        MACalloutView *callout = page->mapView()->calloutView();
        return callout && !callout->isHidden();
    }
    // Takes a point in the map's own coordinates and converts it for the finger, which works on
    // the window. The map starts 64 points down, so (20, 480) in the map is (20, 544) in the
    // window.
    void tapMap(ShopDetailMapViewController *page, const QPointF &inMap)
    {
        uitest::Finger(window()).tap(page->mapView()->convertPointTo(inMap, nullptr));
        uitest::settle();
    }
    void writeShot(const QString &name)
    {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        // Succeeds also when the folder is already there, so a second shot or a later run passes
        // through unchanged.
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // Members are constructed before the fixture's constructor body runs, so this is in force
    // before the stack is first shown.
    uitest::ImmediateAnimations animations;
    pf::NavigationController *m_stack = nullptr;

private:
    // Deletes its file when destroyed. That happens after the destructor body, so the defaults
    // stop naming the file before it goes.
    QTemporaryFile m_track;
};

TEST_F(ShopDetailMapViewControllerTest, AShopShowsOneBluePinThatNeverHasACallout)
{
    const auto shop = shopAt(QStringLiteral("30.2478"), QStringLiteral("120.1562"));
    ShopDetailMapViewController *page = open(shop);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(page->navigationBar()->titleLabel()->text(), ShopDetailMapViewController::TitleText);
    // The window is 320 by 568 points; less the 64 of the bar, 504 are left for the map.
    EXPECT_EQ(page->mapView()->frame(), QRectF(0, 64, 320, 504)) << "the map fills the page under the bar";
    EXPECT_EQ(page->view()->backgroundColor(), skinColor(SkinPalette::l));

    EXPECT_EQ(pinCount(page), 1);
    const auto pin = pinOf(page);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->form(), shop);
    EXPECT_EQ(page->selectedFrom(), shop);
    MAAnnotationView *view = page->mapView()->viewForAnnotation(pin);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(isBlue(view));
    // The view's centre sits 23 points above the coordinate. With the next check, that the bottom
    // edge lies on the coordinate, this fixes the height at 46: the pin's tip, not its middle,
    // marks the shop. A picture of another height needs another offset.
    EXPECT_EQ(view->centerOffset(), QPointF(0, -23));
    EXPECT_NEAR(view->frame().bottom(), page->mapView()->convertCoordinate(pin->coordinate()).y(), 1e-9);
    EXPECT_FALSE(calloutShows(page));

    // The fix moves the map to take in the user, so a tap before that could land beside its
    // target. Afterwards (20, 480), near the lower left corner, is bare ground.
    ASSERT_TRUE(waitForUser(page));
    // A tap on the ground deselects; a tap on the pin selects it again, still without a callout.
    tapMap(page, QPointF(20, 480));
    // The view fetched before the tap is still the one examined, so selecting and deselecting must
    // change the picture on the existing view rather than replace the view.
    EXPECT_TRUE(isRed(view));
    EXPECT_EQ(page->selectedFrom(), nullptr);
    tapMap(page, view->center());
    EXPECT_TRUE(isBlue(view));
    EXPECT_EQ(page->selectedFrom(), shop);
    EXPECT_FALSE(calloutShows(page));
}

TEST_F(ShopDetailMapViewControllerTest, AShortShopRecordShowsItsOwnersAddressInTheCallout)
{
    const auto shop = simpleShopAt(QStringLiteral("30.2478"), QStringLiteral("120.1562"));
    ShopDetailMapViewController *page = open(shop);
    ASSERT_NE(page, nullptr);
    const auto pin = pinOf(page);
    ASSERT_NE(pin, nullptr);
    // The address becomes the pin's title, and a selected pin with a title opens the callout.
    // Opening the page is enough for that, as the pin is selected from the start.
    EXPECT_EQ(pin->title(), shop->ownerAddress);
    EXPECT_TRUE(isBlue(page->mapView()->viewForAnnotation(pin)));
    ASSERT_TRUE(calloutShows(page));
    EXPECT_EQ(page->mapView()->calloutView()->title(), shop->ownerAddress);
    EXPECT_TRUE(uitest::showsTexts(&window(), {ShopDetailMapViewController::TitleText, shop->ownerAddress}));
}

TEST_F(ShopDetailMapViewControllerTest, ComingBackAddsNoSecondPinAndSelectsNothingAgain)
{
    ShopDetailMapViewController *page = open(shopAt(QStringLiteral("30.2478"), QStringLiteral("120.1562")));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitForUser(page));
    // Deselects first, so that a second setup on return would be noticed: it would select the pin
    // again, which the last two checks rule out.
    tapMap(page, QPointF(20, 480));
    ASSERT_EQ(page->selectedFrom(), nullptr);
    // Covering the page and uncovering it makes it appear a second time with its view already
    // loaded. The map must be set up only on the first appearance.
    m_stack->pushViewController(new pf::ViewController, false);
    uitest::settle();
    m_stack->popViewController(false);
    uitest::settle();
    ASSERT_EQ(m_stack->topViewController(), page);
    EXPECT_TRUE(page->mapViewDidSetup());
    EXPECT_EQ(pinCount(page), 1);
    EXPECT_TRUE(page->mapView()->selectedAnnotations().isEmpty());
    EXPECT_EQ(page->selectedFrom(), nullptr);
}

TEST_F(ShopDetailMapViewControllerTest, TheBackButtonLeavesThePage)
{
    ShopDetailMapViewController *page = open(shopAt(QStringLiteral("30.2478"), QStringLiteral("120.1562")));
    ASSERT_NE(page, nullptr);
    page->navigationLeftButtonTapped();
    // The page may be gone once it is popped, so its pointer is only compared here and not
    // followed.
    EXPECT_TRUE(waitUntil([this, page] { return m_stack->topViewController() != page; }));
}

// The user not asked yet is asked once the page loads; the track's position then gets the
// user's mark, and the map shows the shop and the user together.
TEST_F(ShopDetailMapViewControllerTest, TheUsersMarkComesFromTheDevicesPositionAfterAsking)
{
    // Overrides the permission given by the fixture, and must come before open(), since the page
    // asks while it loads. The second line supplies the answer the user would give.
    pf::LocationServices::setAuthorizationStatus(Status::NotDetermined);
    pf::LocationServices::setAnswerToRequest(Status::AuthorizedWhenInUse);
    const auto shop = shopAt(QStringLiteral("30.2478"), QStringLiteral("120.1562"));
    ShopDetailMapViewController *page = open(shop);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(pf::LocationServices::authorizationStatus(), Status::AuthorizedWhenInUse);
    MAMapView *map = page->mapView();
    ASSERT_TRUE(waitForUser(page));
    EXPECT_NEAR(map->userLocation()->coordinate().latitude, kTrackPoint.latitude, 1e-6);
    EXPECT_NEAR(map->userLocation()->coordinate().longitude, kTrackPoint.longitude, 1e-6);
    MAAnnotationView *mark = map->viewForAnnotation(map->userLocation());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->image().bitmap(), named(JVMapBaseViewController::UserLocationImageName).bitmap());
    // Shop and user are 0.0022° of latitude and 0.0062° of longitude apart, roughly 245 m by 600
    // m. The whole frame of each view has to fit, not just its coordinate.
    for (const MAAnnotationPtr &annotation : map->annotations()) {
        MAAnnotationView *view = map->viewForAnnotation(annotation);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(map->bounds().contains(view->frame())) << "both marks in view";
    }
    EXPECT_LT(map->zoomLevel(), JVMapBaseViewController::kZoomLevel + 1);
}

// One record and what the map should make of it. The coordinate and title are compared only when a
// pin is expected, so cases without one leave them empty.
struct FormCase
{
    // Becomes the end of the test's name, so it must be unique among the cases and use only
    // letters and digits.
    const char *name;
    pf::CodingPtr form;
    bool pinned;
    MapPoint coordinate;
    QString title;
};

class ShopDetailMapPinTest : public ::testing::TestWithParam<FormCase>
{
};

// Only a place on earth makes a pin: a shop without one would stand at 0° 0°.
TEST_P(ShopDetailMapPinTest, APinNeedsBothCoordinates)
{
    const FormCase &c = GetParam();
    // The annotation is made by a bare controller, with no window or stack around it: the result
    // depends on the record alone.
    JVMapFormViewController map;
    const MAAnnotationPtr annotation = map.annotationForData(c.form);
    ASSERT_EQ(annotation != nullptr, c.pinned);
    if (!annotation)
        return;
    const auto pin = std::dynamic_pointer_cast<JurvanFormAnnotation>(annotation);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->form(), c.form);
    EXPECT_EQ(pin->coordinate(), c.coordinate);
    EXPECT_EQ(pin->title(), c.title);
}

// Spaces around a number are accepted, so " 151.25 " gives 151.25, and negative values are valid.
// One bad coordinate is enough to refuse the pin even if the other is good: "北纬30" has digits but
// is no number, "nan" is no place, and 95 exceeds the 90° limit of latitude. A record of another
// type and a null one give no pin either.
INSTANTIATE_TEST_SUITE_P(
    Forms, ShopDetailMapPinTest,
    ::testing::Values(
        FormCase{"Shop", shopAt(QStringLiteral("30.2478"), QStringLiteral("120.1562")), true, {30.2478, 120.1562}, {}},
        FormCase{"ShortRecord", simpleShopAt(QStringLiteral("-33.5"), QStringLiteral(" 151.25 ")), true, {-33.5, 151.25},
                 QStringLiteral("云溪县南街18号")},
        FormCase{"ShopWithoutPlace", shopAt(QString(), QString()), false, {}, {}},
        FormCase{"ShortRecordWithoutLongitude", simpleShopAt(QStringLiteral("30.2"), QString()), false, {}, {}},
        FormCase{"NotANumber", shopAt(QStringLiteral("北纬30"), QStringLiteral("120.1")), false, {}, {}},
        FormCase{"NaN", shopAt(QStringLiteral("nan"), QStringLiteral("120.1")), false, {}, {}},
        FormCase{"OffTheEarth", shopAt(QStringLiteral("95"), QStringLiteral("120.1")), false, {}, {}},
        FormCase{"AnotherRecord", std::make_shared<JurvanArticle>(), false, {}, {}},
        FormCase{"Nothing", nullptr, false, {}, {}}),
    [](const ::testing::TestParamInfo<FormCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(ShopDetailMapRegistrationTest, IsMadeOnlyWithAShopOrAShortShopRecord)
{
    ScreenRequest request;
    request.className = QStringLiteral("ShopDetailMapViewController");
    request.initializer = ScreenRequest::Initializer::WithForm;
    // Both records are converted to the common pointer type, because a braced list needs a single
    // element type.
    for (const pf::CodingPtr &record : {pf::CodingPtr(shopAt(QStringLiteral("1"), QStringLiteral("2"))),
                                        pf::CodingPtr(simpleShopAt(QStringLiteral("1"), QStringLiteral("2")))}) {
        request.record = record;
        // The page is never pushed here, so the unique_ptr keeps it and deletes it at the end of
        // each pass.
        std::unique_ptr<QObject> made = ViewControllerRegistry::make({request});
        auto *page = qobject_cast<ShopDetailMapViewController *>(made.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->shop(), record);
        EXPECT_EQ(page->title(), ShopDetailMapViewController::TitleText);
        EXPECT_EQ(page->leftNaviButtonType(), int(JVNavigationBar::Back));
    }
    // The class name alone is not enough: a record of another type is refused, and so is a plain
    // request that carries no record.
    request.record = std::make_shared<JurvanArticle>();
    EXPECT_TRUE(ViewControllerRegistry::make({request}) == nullptr);
    request.record = nullptr;
    request.initializer = ScreenRequest::Initializer::Plain;
    EXPECT_TRUE(ViewControllerRegistry::make({request}) == nullptr);
}

// The page in the blue theme with the shop's pin selected and the user's mark, drawn to
// screenshots/shop-map-*.png beside the test program.
TEST_F(ShopDetailMapViewControllerTest, Screenshots)
{
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    for (const bool shortRecord : {false, true}) {
        SCOPED_TRACE(shortRecord);
        // The two shop types have no common pointer type of their own, so both branches of the
        // conditional must be converted.
        const pf::CodingPtr shop = shortRecord ? pf::CodingPtr(simpleShopAt(QStringLiteral("30.2478"), QStringLiteral("120.1562")))
                                               : pf::CodingPtr(shopAt(QStringLiteral("30.2478"), QStringLiteral("120.1562")));
        ShopDetailMapViewController *page = open(shop);
        ASSERT_NE(page, nullptr);
        MAMapView *map = page->mapView();
        ASSERT_TRUE(waitForUser(page));
        // The picture is taken only after movement on the window has stopped, or it could differ
        // from run to run.
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(shortRecord ? QStringLiteral("shop-map-short-record") : QStringLiteral("shop-map-shop"));

        EXPECT_TRUE(uitest::showsTexts(&window(), {ShopDetailMapViewController::TitleText}));
        EXPECT_TRUE(isBlue(map->viewForAnnotation(pinOf(page))));
        // Only the short record gives its pin a title, so the callout shows in the second pass and
        // not in the first.
        EXPECT_EQ(calloutShows(page), shortRecord);
        EXPECT_TRUE(map->bounds().contains(map->viewForAnnotation(map->userLocation())->frame()));
        // Takes the stack back to its first screen, so the next pass does not pile its page on
        // this one.
        m_stack->popViewController(false);
        uitest::settle();
    }
    // The skin manager is shared by the whole program, so the theme set at the start must not stay
    // for the tests that follow.
    JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
}

} // namespace
