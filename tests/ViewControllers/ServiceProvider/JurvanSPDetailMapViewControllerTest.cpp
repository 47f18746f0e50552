#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/AppScheme.h"
#include "Core/Config/MainBundle.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Vendors/MapService/MAAnnotationView.h"
#include "Vendors/MapService/MAMapView.h"
#include "Vendors/MapService/MAUserLocation.h"
#include "Vendors/MapService/MapTileLayer.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/ServiceProvider/JurvanSPAnnotation.h"
#include "ViewControllers/ServiceProvider/JurvanSPDetailMapViewController.h"
#include "ViewControllers/ServiceProvider/SPNavigationLinks.h"
#include "ViewControllers/Shared/Map/MapPinView.h"
#include "ViewControllers/Shared/ShopCells/JurvanSPShopCell.h"
#include "support/LocalServer.h"
#include "support/ScopedScreenRegistrations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QUrlQuery>

namespace {

using Status = pf::LocationServices::AuthorizationStatus;
using Providers = QList<std::shared_ptr<JurvanServiceProvider>>;

// The receiver's track: one fix at 30.25 N, 120.15 E.
const QByteArray kSPTrack = "$GPRMC,020000.00,A,3015.0000,N,12009.0000,E,0.0,0.0,131226,,,A*54\r\n"
                            "$GPGGA,020000.00,3015.0000,N,12009.0000,E,1,08,0.9,12.0,M,0.0,M,,*61\r\n";

// The provider page of another area, known to the map by its class name; it keeps what it was
// given.
class JurvanSPDetailViewController : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr serviceProvider MEMBER provider)

public:
    // Written through the serviceProvider property, so the map can hand a provider over without
    // knowing this class. A test casts it back to read the id.
    pf::CodingPtr provider;
};

// Address and telephone are built from the id, "501" giving 0571-8888501, so a text on the card
// shows which provider it belongs to. Each one starts with a call count of "12", kept as text.
std::shared_ptr<JurvanServiceProvider> provider(const char *id, const char *name, const char *lat, const char *lng)
{
    auto sp = std::make_shared<JurvanServiceProvider>();
    sp->spId = QString::fromLatin1(id);
    sp->spName = QString::fromUtf8(name);
    sp->spAddress = QStringLiteral("云溪县南街%1号").arg(sp->spId);
    sp->spTel = QStringLiteral("0571-8888%1").arg(sp->spId);
    sp->spTimes = QStringLiteral("12");
    sp->lat = QString::fromLatin1(lat);
    sp->lng = QString::fromLatin1(lng);
    return sp;
}

// Five providers but four pins, since "504" has no coordinates. The name of "503" has spaces,
// parentheses and an ampersand, which the route link has to carry without breaking its query.
Providers sampleProviders()
{
    return {provider("501", "老王水电维修", "30.2478", "120.1562"), provider("502", "快捷开锁", "30.2531", "120.1449"),
            provider("503", "云溪家政 (24h) & 保洁", "30.2445", "120.1478"), provider("504", "阿明搬家", "", ""),
            provider("505", "小李家电", "30.2560", "120.1590")};
}

class JurvanSPDetailMapViewControllerTest : public frametest::FrameTest
{
protected:
    JurvanSPDetailMapViewControllerTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        // The temporary file gets its name only when opened, so this must come before fileName()
        // is stored in the defaults.
        m_track.open();
        // The track writes degrees and minutes together: 3015.0000 is 30 + 15/60 = 30.25, and
        // 12009.0000 is 120 + 9/60 = 120.15. The route test expects these numbers as its origin.
        m_track.write(kSPTrack);
        // The reader finds the file by name, so the sentences must leave this object's buffer
        // first.
        m_track.flush();
        auto &defaults = pf::UserDefaults::standardUserDefaults();
        defaults.setObject(m_track.fileName(), pf::LocationServices::NmeaFileKey);
        // arg() fills in only the server's address; {z}, {x} and {y} stay in the template for the
        // tile layer.
        defaults.setObject(QStringLiteral("http://%1/tile/{z}/{x}/{y}").arg(server.host()), MapTileLayer::TemplateKey);
        pf::LocationServices::setAuthorizationStatus(Status::AuthorizedWhenInUse);
        // Opened links are kept in a list that the tests read through recordedUrls().
        pf::UrlOpener::shared().setRecording(true);
        // The caller owns the page it gets; `pages` only watches it. The factory captures this
        // fixture, so it must not be called after the fixture is gone.
        registrations.registerClass(JurvanSPDetailMapViewController::DetailClassName, [this](const ScreenRequest &) {
            auto page = std::make_unique<JurvanSPDetailViewController>();
            pages.append(page.get());
            return page;
        });
        // The stack starts with one blank screen, which is why a test that leaves the map expects
        // a count of 1.
        m_stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(m_stack);
        uitest::settle();
    }
    ~JurvanSPDetailMapViewControllerTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        // The test that registers this scheme can stop early at a failed ASSERT, so it is removed
        // here, where the cleanup runs in any case.
        pf::UrlOpener::shared().unregisterScheme(QStringLiteral("iosamap"));
        pf::UrlOpener::shared().setRecording(false);
        auto &defaults = pf::UserDefaults::standardUserDefaults();
        // Takes out the authorization and answer keys too, which the constructor does not name,
        // along with the two it sets itself.
        for (const QString &key : {pf::LocationServices::AuthorizationKey, pf::LocationServices::AnswerKey,
                                   pf::LocationServices::NmeaFileKey, MapTileLayer::TemplateKey})
            defaults.removeObjectForKey(key);
    }

    // Made by name and set up by property, as the provider list and page open it.
    JurvanSPDetailMapViewController *open(const std::shared_ptr<JurvanServiceProvider> &selected, const Providers &all)
    {
        // `made` owns the screen until release() passes it to the stack at the push; `page` only
        // borrows it. If the cast fails, the early return deletes whatever was made.
        std::unique_ptr<pf::ViewController> made = ScreenByName::make(QStringLiteral("JurvanSPDetailMapViewController"));
        auto *page = qobject_cast<JurvanSPDetailMapViewController *>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        page->setTitle(JurvanSPDetailMapViewController::DefaultTitle);
        // Both properties are set before the push, so the screen already has its provider and its
        // list when it comes up.
        EXPECT_TRUE(ScreenByName::set(page, "serviceProvider", QVariant::fromValue(pf::CodingPtr(selected))));
        QVariantList records;
        for (const auto &sp : all)
            records.append(QVariant::fromValue(pf::CodingPtr(sp)));
        EXPECT_TRUE(ScreenByName::set(page, "spArray", records));
        m_stack->pushViewController(made.release(), false);
        uitest::settle();
        return page;
    }
    // Keeps only the provider pins, so anything else on the map, such as the user's own position,
    // does not disturb the counts.
    static QList<std::shared_ptr<JurvanSPAnnotation>> pinsOf(JurvanSPDetailMapViewController *page)
    {
        QList<std::shared_ptr<JurvanSPAnnotation>> pins;
        for (const MAAnnotationPtr &annotation : page->mapView()->annotations())
            if (auto pin = std::dynamic_pointer_cast<JurvanSPAnnotation>(annotation))
                pins.append(pin);
        return pins;
    }
    // Null when the provider has no pin, as with "504".
    static std::shared_ptr<JurvanSPAnnotation> pinOf(JurvanSPDetailMapViewController *page, const QString &spId)
    {
        for (const auto &pin : pinsOf(page))
            if (pin->sp()->spId == spId)
                return pin;
        return nullptr;
    }
    // Compares with the bitmap in the image catalog. A missing view counts as not matching, so
    // callers need not check for null first.
    static bool looks(MAAnnotationView *view, const QString &imageName)
    {
        return view && view->image().bitmap() == pf::ImageCatalog::shared().named(imageName).bitmap();
    }
    void tapMap(JurvanSPDetailMapViewController *page, const QPointF &inMap)
    {
        // The finger works in window coordinates, so the point is converted from the map's own.
        uitest::Finger(window()).tap(page->mapView()->convertPointTo(inMap, nullptr));
        uitest::settle();
    }
    // Settles first so that an alert just asked for has time to appear. With several present it
    // returns the last one found, with none it returns null.
    static pf::AlertView *shownAlert()
    {
        uitest::settle();
        const auto alerts = pf::Window::keyWindow()->findChildren<pf::AlertView *>();
        return alerts.isEmpty() ? nullptr : alerts.last();
    }
    // The user's position counts as found once the map has a view for it, which needs the fix from
    // the track to have arrived. Returns false if that does not happen within the wait.
    static bool waitForUser(JurvanSPDetailMapViewController *page)
    {
        MAMapView *map = page->mapView();
        const bool located = waitUntil([map] { return map->viewForAnnotation(map->userLocation()) != nullptr; });
        uitest::settle();
        return located;
    }
    void writeShot(const QString &name)
    {
        // The folder lies beside the test program. mkpath also succeeds when it already exists, so
        // repeated runs write to the same place.
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    LocalServer server;
    ScopedScreenRegistrations registrations;
    uitest::ImmediateAnimations animations;
    // Guarded pointers: an entry turns null when the stack deletes its page, so a test checks it
    // before use.
    QList<QPointer<JurvanSPDetailViewController>> pages;
    pf::NavigationController *m_stack = nullptr;

private:
    // Has to last as long as the setting that names it. The destructor body removes that key
    // first; only then is this member destroyed and its file deleted.
    QTemporaryFile m_track;
};

TEST_F(JurvanSPDetailMapViewControllerTest, FromTheListEveryPlacedProviderHasAPinAndTheTappedOneIsSelected)
{
    const Providers all = sampleProviders();
    // "502" is opened rather than the first entry, so a screen that simply selected the first pin
    // would fail.
    JurvanSPDetailMapViewController *page = open(all.at(1), all);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(page->navigationBar()->titleLabel()->text(), QStringLiteral("地图详情"));
    EXPECT_EQ(page->navigationBar()->rightButton()->title(pf::Control::Normal), QStringLiteral("导航"));
    // (255, 6) under the status bar.
    EXPECT_EQ(page->navigationBar()->rightButton()->frame(), QRectF(255, 20 + 6, 55, 31));
    // The map fills what the bar and the card leave: 568 - 64 - 75 = 429 high, from 64 down to
    // 493, where the card begins.
    EXPECT_EQ(page->mapView()->frame(), QRectF(0, 64, 320, 568 - 64 - 75));
    EXPECT_EQ(page->spShopCellView()->frame(), QRectF(0, 568 - 75, 320, 75));

    const auto pins = pinsOf(page);
    ASSERT_EQ(pins.size(), 4) << "the provider without a place has no pin";
    for (const auto &pin : pins) {
        // The view is looked up again for each pin, and its whole frame must lie inside the map,
        // not just its centre.
        MAAnnotationView *view = page->mapView()->viewForAnnotation(pin);
        ASSERT_NE(view, nullptr) << "fitted: every pin is in sight";
        EXPECT_TRUE(page->mapView()->bounds().contains(view->frame()));
        const bool selected = pin->sp()->spId == QStringLiteral("502");
        EXPECT_TRUE(looks(view, selected ? MapPinView::BluePinImageName : MapPinView::RedPinImageName)) << pin->sp()->spId.toStdString();
    }
    // The selected pin is drawn over the others, wherever they overlap.
    const QList<pf::View *> drawn = page->mapView()->subviews();
    // Subviews are drawn in list order, so the highest index lies on top. The comparison below
    // allows equality because the loop also meets the selected pin itself.
    const qsizetype selectedAt = drawn.indexOf(page->mapView()->viewForAnnotation(pinOf(page, QStringLiteral("502"))));
    for (const auto &pin : pins)
        EXPECT_LE(drawn.indexOf(page->mapView()->viewForAnnotation(pin)), selectedAt) << pin->sp()->spId.toStdString();
    EXPECT_EQ(page->serviceProvider()->spId, QStringLiteral("502"));
    EXPECT_NE(page->serviceProvider(), all.at(1)) << "the screen counts on its own copy";
    // The address holds the id, so the card is shown to have 502's data and not only its name.
    EXPECT_TRUE(uitest::showsTexts(page->spShopCellView(), {QStringLiteral("快捷开锁"), QStringLiteral("云溪县南街502号")}));

    // Coming back from a page pushed on top adds nothing.
    m_stack->pushViewController(new pf::ViewController, false);
    uitest::settle();
    m_stack->popViewController(false);
    uitest::settle();
    // Still four: a screen that added its pins each time it appeared would now have eight.
    EXPECT_EQ(pinsOf(page).size(), 4);
}

TEST_F(JurvanSPDetailMapViewControllerTest, AnotherPinMovesTheCardAndTheCardOpensThatProvidersPage)
{
    const Providers all = sampleProviders();
    JurvanSPDetailMapViewController *page = open(all.at(0), all);
    ASSERT_NE(page, nullptr);
    const auto other = pinOf(page, QStringLiteral("505"));
    // Fetched before the tap, so the check afterwards shows that this same view changed its image
    // from red to blue.
    MAAnnotationView *otherView = page->mapView()->viewForAnnotation(other);
    ASSERT_NE(otherView, nullptr);
    // A real touch at the pin's centre, so hit testing and selection by the map are covered as
    // well as the screen's answer to them.
    tapMap(page, otherView->center());
    // Compared by pointer: screen and card both take the object held by the pin, so a count raised
    // later shows in both.
    EXPECT_EQ(page->serviceProvider(), other->sp());
    EXPECT_EQ(page->spShopCellView()->serviceProvider(), other->sp());
    EXPECT_TRUE(looks(otherView, MapPinView::BluePinImageName));
    EXPECT_TRUE(looks(page->mapView()->viewForAnnotation(pinOf(page, QStringLiteral("501"))), MapPinView::RedPinImageName));

    // (100, 30) lies in the body of the 320 by 75 card; the telephone button has a test of its
    // own.
    uitest::Finger(window()).tap(page->spShopCellView()->convertPointTo(QPointF(100, 30), nullptr));
    uitest::settle();
    ASSERT_EQ(pages.size(), 1);
    // The page is only watched, so this makes sure it is still alive before its provider is read.
    ASSERT_TRUE(pages.first());
    EXPECT_EQ(m_stack->topViewController(), pages.first().data());
    const auto given = std::dynamic_pointer_cast<JurvanServiceProvider>(pages.first()->provider);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->spId, QStringLiteral("505"));
}

TEST_F(JurvanSPDetailMapViewControllerTest, FromAProvidersPageTheCardGoesBackToIt)
{
    const auto sp = sampleProviders().first();
    auto *detail = new JurvanSPDetailViewController;
    // Pushed directly, not through the registered factory, so `pages` stays empty unless the map
    // makes a page of its own.
    m_stack->pushViewController(detail, false);
    uitest::settle();
    // A provider's page passes a list of one, which gives a single pin that is selected from the
    // start.
    JurvanSPDetailMapViewController *page = open(sp, {sp});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(pinsOf(page).size(), 1);
    EXPECT_TRUE(looks(page->mapView()->viewForAnnotation(pinsOf(page).first()), MapPinView::BluePinImageName));

    // With the provider's page already below the map in the stack, the card returns to that page
    // instead of pushing another.
    page->shopCellTapped();
    uitest::settle();
    EXPECT_EQ(m_stack->topViewController(), detail);
    EXPECT_TRUE(pages.isEmpty()) << "no second page";
}

TEST_F(JurvanSPDetailMapViewControllerTest, ACountedCallRaisesTheCardsCountOnceAndLeavesTheOpenersProvider)
{
    const Providers all = sampleProviders();
    JurvanSPDetailMapViewController *page = open(all.at(0), all);
    ASSERT_NE(page, nullptr);
    auto &center = pf::NotificationCenter::defaultCenter();
    // The notification carries the id of the provider that was called. The screen shows "501", so
    // the call for "502" leaves it at 12 and only the next one raises it to 13.
    center.post(JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification, QStringLiteral("502"));
    EXPECT_EQ(page->serviceProvider()->spTimes, QStringLiteral("12")) << "another provider's call";
    center.post(JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification, QStringLiteral("501"));
    EXPECT_EQ(page->serviceProvider()->spTimes, QStringLiteral("13"));
    EXPECT_EQ(all.at(0)->spTimes, QStringLiteral("12")) << "the list raises its own copy";
    EXPECT_TRUE(uitest::showsTexts(page->spShopCellView(), {QStringLiteral("13")}));
}

TEST_F(JurvanSPDetailMapViewControllerTest, TheCardsPhoneDialsRecordsTheCallAndShowsTheRaisedCount)
{
    // Set before the screen opens, so the record of the call goes to the local server and can be
    // counted in its log.
    JurvanHttpClient::setAPIHost(server.host());
    const Providers all = sampleProviders();
    JurvanSPDetailMapViewController *page = open(all.at(0), all);
    ASSERT_NE(page, nullptr);
    pf::Button *phone = page->spShopCellView()->accessoryButton();
    ASSERT_NE(phone, nullptr);
    // Goes straight to the button's action. The call is not placed yet: a sheet with the number
    // asks first.
    phone->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    const auto sheets = pf::Window::keyWindow()->findChildren<pf::ActionSheet *>();
    ASSERT_EQ(sheets.size(), 1);
    pf::ActionSheet *sheet = sheets.first();
    EXPECT_EQ(sheet->title(), QStringLiteral("电话：0571-8888501"));
    // The destructive button is the one that dials.
    sheet->button(sheet->destructiveButtonIndex())->sendActionsForControlEvents(pf::Control::TouchUpInside);

    // Waited for rather than read at once, because recording the call is a round trip to the
    // server.
    ASSERT_TRUE(waitUntil([page] { return page->serviceProvider()->spTimes == QStringLiteral("13"); }));
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().first().scheme(), QStringLiteral("tel"));
    QList<sample::RecordedRequest> clicks;
    // The log also holds other requests, such as map tiles, so only the paths that record a call
    // are picked out.
    for (const sample::RecordedRequest &request : server.requests().all())
        if (request.path.endsWith(QStringLiteral("/user/click")))
            clicks.append(request);
    // One tap makes one record, matching the single step from 12 to 13.
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_TRUE(uitest::showsTexts(page->spShopCellView(), {QStringLiteral("拨打13次")}));
    // Drops connections to this test's server, which goes away with the fixture while the client
    // is shared.
    JurvanHttpClient::sharedClient().clearConnectionCache();
}

TEST_F(JurvanSPDetailMapViewControllerTest, NavigationGoesToTheInstalledApplicationOrElseTheWebRoutePage)
{
    const Providers all = sampleProviders();
    JurvanSPDetailMapViewController *page = open(all.at(2), all);
    ASSERT_NE(page, nullptr);
    // The link's "from" value is the user's position, so the fix must be there before the button
    // is pressed.
    ASSERT_TRUE(waitForUser(page));

    // A desktop has no vendor application: the web page, after "确定" only.
    for (const int answer : {0, 1}) {
        // The first pass answers 取消 and the second 确定. The alert is asked for anew each time, and
        // the single recorded link after the loop belongs to the second.
        page->navigationRightButtonTapped();
        pf::AlertView *alert = shownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), QString());
        EXPECT_EQ(alert->message(), JurvanSPDetailMapViewController::WebQuestion);
        EXPECT_EQ(alert->buttonTitle(0), QStringLiteral("取消"));
        EXPECT_EQ(alert->buttonTitle(1), QStringLiteral("确定"));
        if (answer == 1)
            writeShot(QStringLiteral("sp-detail-map-navigation"));
        alert->button(answer)->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1) << "取消 opens nothing";
    const QUrl web = pf::UrlOpener::shared().recordedUrls().first();
    EXPECT_EQ(web.host(), QUrl(SPNavigationLinks::WebRoutePage).host());
    const QUrlQuery webQuery(web);
    // The origin is a measured number and is written with six decimals. The destination below
    // keeps the provider's own text, "30.2445" and not "30.244500".
    EXPECT_EQ(webQuery.queryItemValue("from", QUrl::FullyDecoded), QStringLiteral("30.250000,120.150000"));
    // Decoded in full, because the name holds an ampersand that would end the value early if it
    // were not escaped in the link.
    EXPECT_EQ(webQuery.queryItemValue("to", QUrl::FullyDecoded), QStringLiteral("30.2445,120.1478(云溪家政 (24h) & 保洁)"));

    // With the application there, its own link.
    pf::UrlOpener::shared().clearRecordedUrls();
    // A handler that accepts the link plays the installed application. Registering the scheme is
    // enough to change the question and the link; the screen is not reopened.
    pf::UrlOpener::shared().registerScheme(QStringLiteral("iosamap"), [](const QUrl &) { return true; });
    page->navigationRightButtonTapped();
    pf::AlertView *alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), JurvanSPDetailMapViewController::ApplicationQuestion);
    alert->button(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    const QUrl application = pf::UrlOpener::shared().recordedUrls().first();
    EXPECT_EQ(application.scheme(), QStringLiteral("iosamap"));
    const QUrlQuery applicationQuery(application);
    EXPECT_EQ(applicationQuery.queryItemValue("backScheme"), AppScheme::appScheme());
    EXPECT_EQ(applicationQuery.queryItemValue("sourceApplication", QUrl::FullyDecoded),
              MainBundle::infoValue(MainBundle::DisplayNameKey));
    // The coordinates travel as the provider's own text, without a change in the number of
    // decimals.
    EXPECT_EQ(applicationQuery.queryItemValue("lat"), QStringLiteral("30.2445"));
    EXPECT_EQ(applicationQuery.queryItemValue("lon"), QStringLiteral("120.1478"));
}

// Where nothing takes the route (no map application, no browser), "确定" says so.
TEST_F(JurvanSPDetailMapViewControllerTest, WhereNoMapOpensTheUserIsToldSo)
{
    const Providers all = sampleProviders();
    JurvanSPDetailMapViewController *page = open(all.at(2), all);
    ASSERT_NE(page, nullptr);
    // A handler that refuses plays a machine without a browser. No application scheme is
    // registered here, so the web page is the one tried.
    pf::UrlOpener::shared().registerScheme(QStringLiteral("https"), [](const QUrl &) { return false; });
    page->navigationRightButtonTapped();
    pf::AlertView *alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    alert->button(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    // Removed before the toast is checked, since a failed ASSERT there would end the test and
    // leave the refusing handler to the tests that follow.
    pf::UrlOpener::shared().unregisterScheme(QStringLiteral("https"));
    // The toast is found by its tag in the window, not in the screen's own view.
    const auto *toast = qobject_cast<pf::Label *>(window().viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
    ASSERT_TRUE(toast && toast->isVisible());
    EXPECT_EQ(toast->text(), JurvanSPDetailMapViewController::NoMapText);
    JVSDUtilitiesToast::removeToastFromParentView();
}

TEST_F(JurvanSPDetailMapViewControllerTest, LeavingTearsTheMapDown)
{
    const Providers all = sampleProviders();
    JurvanSPDetailMapViewController *page = open(all.at(0), all);
    ASSERT_NE(page, nullptr);
    // Leaving may delete the map at once or later. The guarded pointer covers both: the checks
    // below run only while the map still exists.
    QPointer<MAMapView> map = page->mapView();
    page->navigationLeftButtonTapped();
    uitest::settle();
    if (map) {
        EXPECT_TRUE(map->annotations().isEmpty());
        EXPECT_FALSE(map->showsUserLocation());
        EXPECT_EQ(map->delegate(), nullptr);
    }
    // Only the blank first screen is left.
    EXPECT_EQ(m_stack->viewControllers().size(), 1);
}

TEST_F(JurvanSPDetailMapViewControllerTest, ScreenshotWithTilesAndPins)
{
    const Providers all = sampleProviders();
    JurvanSPDetailMapViewController *page = open(all.at(0), all);
    ASSERT_NE(page, nullptr);
    // The user's mark is meant to be in the picture, so the position must have arrived first.
    ASSERT_TRUE(waitForUser(page));
    MAMapView *map = page->mapView();
    ASSERT_TRUE(waitUntil([map] {
        // The number of tiles needed is worked out from the region and the size of the map;
        // waiting for that many keeps gaps out of the picture. More may be loaded than are needed,
        // hence "at least".
        return map->tileLayer()->loadedTileCount() >= int(MapTileLayer::slotsFor(map->region(), map->bounds().size()).size());
    }));
    uitest::settle();
    EXPECT_EQ(pinsOf(page).size(), 4);
    EXPECT_TRUE(uitest::showsTexts(page->view(), {QStringLiteral("地图详情"), QStringLiteral("导航"), QStringLiteral("老王水电维修")}));
    // The expected colour is looked up in the current skin, the one the fixture chose, instead of
    // being written out here.
    EXPECT_EQ(page->view()->backgroundColor(), skinColor(SkinPalette::l));
    writeShot(QStringLiteral("sp-detail-map"));
}

} // namespace

#include "JurvanSPDetailMapViewControllerTest.moc"
