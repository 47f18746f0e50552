#include "ViewControllers/Coupon/CouponTestSupport.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibraryMembers.h"
#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "UIUtils/JVSDUtilitiesPhoneBinding.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "Vendors/MapService/MapWebServiceCoordinateConverter.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Coupon/CouponDetailViewController.h"
#include "ViewControllers/Coupon/CouponFeedDetail/CouponFeedDetailViewController.h"
#include "ViewControllers/Coupon/CouponLocationUpdater.h"
#include "ViewControllers/Coupon/CouponNumberCheckShopViewController.h"
#include "ViewControllers/Coupon/JurvanCouponCountView.h"
#include "Core/API/FacadeBase/UncertainSend.h"
#include "sample/ReplyHold.h"
#include "support/LocalServer.h"
#include "support/LostAnswer.h"
#include "support/ScopedScreenRegistrations.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Status = pf::LocationServices::AuthorizationStatus;

// A coupon-number page stand-in: it keeps the record it was made with.
class NumberPage : public pf::ViewController
{
public:
    // The cast gives null when the record is not a JurvanCoupon, which is why the tests assert
    // both the page and its number before reading the number.
    explicit NumberPage(pf::CodingPtr record) : number(std::dynamic_pointer_cast<JurvanCoupon>(std::move(record))) {}
    std::shared_ptr<JurvanCoupon> number;
};

// Both counters are compared with exact values, so a page opened twice or a notification posted
// twice fails a test.
class CouponFeedDetailViewControllerTest : public frametest::FrameTest
{
protected:
    CouponFeedDetailViewControllerTest()
    {
        // The host has to be set before signing in, so that whatever the page sends later goes to
        // the local server.
        JurvanHttpClient::setAPIHost(server.host());
        coupontest::signInWithPhone(server);
        for (const QString &name : {CouponFeedDetailViewController::CouponNumberPageClassName,
                                    CouponDetailViewController::CouponNumberPageClassName})
            registrations.registerClass(name, [this](const ScreenRequest &request) -> std::unique_ptr<QObject> {
                ++numberPagesMade;
                return std::make_unique<NumberPage>(request.record);
            });
        // Countdowns move only when a test calls pf::Timer::advance, so a slow run cannot use up a
        // sale's seconds.
        pf::Timer::setManualTime(true);
        // Location starts out enabled and authorized; a test that needs a refusal switches it off
        // itself.
        pf::LocationServices::setLocationServicesEnabled(true);
        pf::LocationServices::setAuthorizationStatus(Status::AuthorizedAlways);
        pf::NotificationCenter::defaultCenter().addObserver(
            &listener, CouponClaimDetailViewController::UpdateCouponListNotification,
            [this](const pf::Notification &) { ++listUpdates; });
    }
    // These settings outlive a test, so what one leaves behind would change the next. The body
    // runs before the members are destroyed, so the server still exists while the converter that
    // refers to it is dropped.
    ~CouponFeedDetailViewControllerTest() override
    {
        JVSDUtilitiesToast::removeToastFromParentView();
        JurvanSDLibraryMapLocation::setCoordinateConverter(nullptr);
        JurvanAppStatus::sharedInstance().clearLocation();
        pf::LocationServices::setSourceFactory({});
        pf::Timer::setManualTime(false);
        pf::Clock::useSystemTime();
        JurvanSDLibraryAccount::setToken(QString());
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    }

    template <class Page>
    Page *open(Page *page)
    {
        // The page is pushed above an empty root so that it can be left again. Each call builds a
        // new stack, and the stack member then refers to the latest one.
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(page, false);
        uitest::settle();
        return page;
    }
    CouponFeedDetailViewController *openById(const QString &couponId)
    {
        return open(new CouponFeedDetailViewController(couponId));
    }
    // All three parts are needed: a coupon may be present while a refresh is still running, and
    // the claim bar has to be visible before a tap makes sense.
    static bool loaded(CouponClaimDetailViewController *page)
    {
        return page->coupon() && !page->isRefreshing() && !page->couponCountView()->isHidden();
    }
    // The event is sent to the button directly, so the tap does not depend on where the bar was
    // laid out.
    void tapClaim(CouponClaimDetailViewController *page)
    {
        page->couponCountView()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    }
    // Counts claims that reached the server, including those whose answer was then dropped, so it
    // shows whether the page sent a second one.
    QList<sample::RecordedRequest> claims() { return server.requests().to(QStringLiteral("/api/coupon/get")); }
    // Feeds a fixed position to the location services from a file and has coordinates converted
    // through the local server. It returns void because ASSERT_TRUE can only be used in such a
    // function.
    void useNmeaTrack()
    {
        QFile file(folder.filePath(QStringLiteral("track.nmea")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // NMEA writes degrees and minutes together: 2719.1160 is 27 + 19.1160 / 60 = 27.3186
        // north, and 11700.0900 is 117 + 0.0900 / 60 = 117.0015 east. The two digits after the
        // asterisk are a checksum, so a changed sentence needs a new one.
        file.write("$GPRMC,020000.00,A,2719.1160,N,11700.0900,E,0.0,0.0,131226,,,A*5C\r\n"
                   "$GPGGA,020000.00,2719.1160,N,11700.0900,E,1,08,0.9,12.0,M,0.0,M,,*69\r\n");
        // Closing writes out the buffered text before the path is handed over.
        file.close();
        pf::UserDefaults::standardUserDefaults().setObject(file.fileName(), pf::LocationServices::NmeaFileKey);
        JurvanSDLibraryMapLocation::setCoordinateConverter(
            std::make_shared<MapWebServiceCoordinateConverter>(QUrl(server.baseUrl()), QStringLiteral("sample-key")));
    }

    LocalServer server;
    ScopedScreenRegistrations registrations;
    QTemporaryDir folder;
    QObject listener;
    pf::NavigationController *stack = nullptr;
    int numberPagesMade = 0;
    int listUpdates = 0;
};

TEST_F(CouponFeedDetailViewControllerTest, OpenedByIdShowsTheCouponOnlyOnceTheReplyCameAndFetchesTheShop)
{
    // Holds the coupon's reply back until release(), so the state before it arrives can be checked
    // without a race.
    sample::ReplyHold coupon(server, QStringLiteral("/api/coupon/info"));
    CouponFeedDetailViewController *page = openById(QStringLiteral("9001"));
    EXPECT_TRUE(page->couponDetailView()->isHidden());
    EXPECT_TRUE(page->couponCountView()->isHidden());
    // The shop cell is visible from the start, while the coupon's own views wait for the reply.
    EXPECT_FALSE(page->shopCell()->isHidden());
    coupon.release();
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    EXPECT_EQ(page->coupon()->title, QStringLiteral("早餐满十五减三"));
    EXPECT_FALSE(page->couponDetailView()->isHidden());
    // The shop comes from a second request, made with the itemId of the coupon, so it needs a wait
    // of its own.
    ASSERT_TRUE(waitUntil([&] { return page->ownerShop() != nullptr; }));
    EXPECT_EQ(server.requests().to(QStringLiteral("/api/order/item")).first().param(QStringLiteral("itemId")),
              QStringLiteral("6001"));
    EXPECT_EQ(page->scrollSubviews().at(1)->frame().height(), CouponClaimDetailViewController::kNoSaleSpacerHeight)
        << "no flash sale: a spacer where the countdown would be";
}

// A first load that fails leaves the page able to load again (the header is reset on every reply).
TEST_F(CouponFeedDetailViewControllerTest, AFailedFirstLoadStillLetsTheNextPullReload)
{
    // The fault has no limit and would also hit the reload, hence the clear() before the pull.
    server.faults().inject("/api/coupon/info", sample::Fault::of(sample::Fault::Kind::ServerError));
    CouponFeedDetailViewController *page = openById(QStringLiteral("9001"));
    ASSERT_TRUE(waitUntil([&] { return !page->isRefreshing(); }));
    EXPECT_EQ(page->coupon(), nullptr);
    EXPECT_TRUE(page->couponCountView()->isHidden());
    server.faults().clear(QStringLiteral("/api/coupon/info"));
    page->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));

    const auto unknown = openById(QStringLiteral("404"));
    // The third request is this page's: the failed load, the reload and now the unknown id.
    // Waiting for it first makes sure the idle check below is not met before the load began.
    ASSERT_TRUE(waitUntil([&] { return server.requests().to(QStringLiteral("/api/coupon/info")).size() == 3; }));
    ASSERT_TRUE(waitUntil([&] { return !unknown->isRefreshing(); }));
    EXPECT_EQ(unknown->coupon(), nullptr) << "a refusal is no coupon";
}

TEST_F(CouponFeedDetailViewControllerTest, ADoubleTapClaimsOnceAndTheClaimedBarReopensTheNumberWithoutTheServer)
{
    CouponFeedDetailViewController *page = openById(QStringLiteral("9001"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // Both taps happen before the event loop runs again, so the second one meets a claim that is
    // still in progress.
    tapClaim(page);
    tapClaim(page);
    ASSERT_TRUE(waitUntil([&] { return numberPagesMade == 1; }));
    ASSERT_EQ(claims().size(), 1);
    EXPECT_EQ(claims().first().param(QStringLiteral("couponId")), QStringLiteral("9001"));
    // This coupon is claimed without a location, so the parameter is left out altogether.
    EXPECT_FALSE(claims().first().hasParam(QStringLiteral("lbs")));
    EXPECT_EQ(page->couponCountView()->buttonState(), CouponClaimButtonRules::State::Picked);
    auto *number = dynamic_cast<NumberPage *>(stack->topViewController());
    ASSERT_TRUE(number && number->number);
    EXPECT_TRUE(number->number->num.startsWith(QStringLiteral("66090011"))) << "the claim's own number";

    stack->popViewController(false);
    uitest::settle();
    // The page now holds the claimed number: this tap opens a second number page while the count
    // of claims stays at 1.
    tapClaim(page);
    ASSERT_TRUE(waitUntil([&] { return numberPagesMade == 2; }));
    EXPECT_EQ(claims().size(), 1);
}

// The server gives the number but the answer is lost (dropped, 500, never): the claim is looked
// for among the user's numbers and the number found is opened; the next tap opens it again and
// claims nothing.
TEST_F(CouponFeedDetailViewControllerTest, AClaimWhoseAnswerIsLostOpensTheNumberTheServerGave)
{
    using sample::Fault;
    // Each row pairs one way of losing the answer with the coupon claimed under it and the start
    // of the number expected back.
    const struct {
        LostAnswer lost;
        const char *couponId; // one a person, each its own
        const char *numberPrefix;
    } cases[] = {
        {LostAnswerDropped, "9001", "66090011"},
        {LostAnswerServerError, "9002", "66090021"},
        {LostAnswerSilent, "9003", "66090031"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lost.moment);
        const LostAnswerClock clock(c.lost, server, QStringLiteral("/api/coupon/get"));
        CouponFeedDetailViewController *page = openById(QString::fromLatin1(c.couponId));
        ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
        // The server and the counters are shared by the three rounds, so each round measures from
        // where the last one ended.
        const qsizetype claimed = claims().size();
        const int pages = numberPagesMade;
        // Injected once the page has loaded, so only the claim is affected.
        server.faults().inject("/api/coupon/get", Fault::of(c.lost.fault));

        tapClaim(page);
        // A silent server gives no error to react to; the claim counts as lost once the answer
        // bound has passed.
        ASSERT_TRUE(clock.outwait(UncertainSend::kAnswerBound));
        ASSERT_TRUE(waitUntil([&] { return numberPagesMade == pages + 1; }));
        auto *number = dynamic_cast<NumberPage *>(stack->topViewController());
        ASSERT_TRUE(number && number->number);
        EXPECT_EQ(number->number->couponId, QString::fromLatin1(c.couponId));
        EXPECT_TRUE(number->number->num.startsWith(QString::fromLatin1(c.numberPrefix)));
        EXPECT_EQ(page->couponCountView()->buttonState(), CouponClaimButtonRules::State::Picked);

        // With the faults gone a second claim would succeed and be counted, so the check at the
        // end of the round would catch it.
        server.faults().clearAll();
        stack->popViewController(false);
        uitest::settle();
        tapClaim(page);
        ASSERT_TRUE(waitUntil([&] { return numberPagesMade == pages + 2; }));
        EXPECT_EQ(claims().size(), claimed + 1) << "one claim, one number";
    }
}

// A claim lost before the server took a number is offered again once the numbers show none; one
// whose look failed too is looked for again by the next tap.
TEST_F(CouponFeedDetailViewControllerTest, AClaimFoundNotMadeIsOfferedAgainAndAFailedLookIsMadeAgain)
{
    using sample::Fault;
    CouponFeedDetailViewController *page = openById(QStringLiteral("9001"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // Limited to one use, so that the next claim meets the fault injected for it further down.
    server.faults().inject("/api/coupon/get", Fault::of(Fault::Kind::DropConnection).limitedTo(1));
    tapClaim(page);
    ASSERT_TRUE(waitUntil([&] { return !page->isPickingCoupon(); }));
    // One lost claim leads to one look through the user's numbers, and since that shows none, no
    // page opens.
    EXPECT_EQ(server.requests().to(QStringLiteral("/api/coupon/my")).size(), 1);
    EXPECT_EQ(numberPagesMade, 0);

    // Here the server does take a number before the connection drops, and the look for it fails as
    // well, so the page cannot yet tell whether the claim was made.
    server.faults().inject("/api/coupon/get", Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
    server.faults().inject("/api/coupon/my", Fault::of(Fault::Kind::ServerError));
    tapClaim(page);
    ASSERT_TRUE(waitUntil([&] { return !page->isPickingCoupon(); }));
    EXPECT_EQ(numberPagesMade, 0);
    server.faults().clear("/api/coupon/my");
    // This tap repeats the look instead of claiming: the number is found and opened, and the
    // claims stay at 2.
    tapClaim(page);
    ASSERT_TRUE(waitUntil([&] { return numberPagesMade == 1; }));
    EXPECT_EQ(claims().size(), 2) << "the first took nothing, the second one number";
}

// The gates before the request, in order: a guest signs in first, a user without a phone binds
// one (unless the application lets coupons go without), and neither sends "coupon/get".
TEST_F(CouponFeedDetailViewControllerTest, AGuestOrAUserWithoutAPhoneIsStoppedBeforeTheRequest)
{
    int bindingPages = 0;
    // Stands in for the binding page and counts how often it is asked for.
    registrations.registerClass(QStringLiteral("PhoneBindingCouponViewController"), [&](const ScreenRequest &) {
        ++bindingPages;
        return std::make_unique<pf::ViewController>();
    });
    CouponFeedDetailViewController *page = openById(QStringLiteral("9001"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));

    // The guest check comes first: a guest has no phone either, yet the binding page must not
    // open.
    auto guest = std::make_shared<JurvanUser>();
    guest->isAnoymous = true;
    JurvanSDLibraryAccount::setCurrentUser(guest, false);
    tapClaim(page);
    EXPECT_EQ(bindingPages, 0);
    EXPECT_FALSE(page->isPickingCoupon());

    // A signed-in user with an id but no phone passes the first check and stops at the second.
    auto noPhone = std::make_shared<JurvanUser>();
    noPhone->userId = QStringLiteral("2001");
    JurvanSDLibraryAccount::setCurrentUser(noPhone, false);
    tapClaim(page);
    ASSERT_TRUE(waitUntil([&] { return bindingPages == 1; }));
    EXPECT_FALSE(page->isPickingCoupon());
    // Gives a request that was already queued time to reach the server before the claims are found
    // empty.
    uitest::settle();
    EXPECT_TRUE(claims().isEmpty());

    stack->popToViewController(page, false);
    // The setting is process-wide, so it is on for this one tap only. Switching it off before the
    // request arrives works because the tap has already passed the check.
    WelmAppInfoManager::defaultManager().setCouponNotNeedBindPhone(true);
    tapClaim(page);
    WelmAppInfoManager::defaultManager().setCouponNotNeedBindPhone(false);
    ASSERT_TRUE(waitUntil([&] { return claims().size() == 1; }));
    EXPECT_EQ(bindingPages, 1);
}

// The claim that stopped for the phone binding goes on once the phone is bound: the number it
// gives names the street shop and its phone, and the coupon counts one fewer left.
TEST_F(CouponFeedDetailViewControllerTest, AClaimStoppedForTheBindingGoesOnOnceThePhoneIsBound)
{
    int bindingPages = 0;
    registrations.registerClass(QStringLiteral("PhoneBindingCouponViewController"), [&](const ScreenRequest &) {
        ++bindingPages;
        return std::make_unique<pf::ViewController>();
    });
    CouponFeedDetailViewController *page = openById(QStringLiteral("20001"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // Reads the label anew on each call, since the same text is compared before and after the
    // claim.
    const auto countLeft = [&] { return page->couponCountView()->detailTextLabel()->text(); };
    EXPECT_EQ(countLeft(), QStringLiteral("60/100"));

    auto noPhone = std::make_shared<JurvanUser>();
    noPhone->userId = QStringLiteral("2001");
    JurvanSDLibraryAccount::setCurrentUser(noPhone, false);
    tapClaim(page);
    ASSERT_TRUE(waitUntil([&] { return bindingPages == 1; }));
    bool bound = false;
    // The binding is made on the server too, not just announced, so the claim that goes on
    // afterwards comes from a user whose phone the server knows.
    JurvanSDLibraryMembers::executeBindingWithPhoneNumber(
        QStringLiteral("13955550001"), QStringLiteral("river-7"), QStringLiteral("123456"), QString(),
        [&](const QVariantMap &result) { bound = !result.contains(JurvanSDLibraryMembers::ErrorKey); });
    ASSERT_TRUE(waitUntil([&] { return bound; }));
    pf::NotificationCenter::defaultCenter().post(JVSDUtilitiesPhoneBinding::PhoneBindingViewControllerDidBindNotification);

    ASSERT_TRUE(waitUntil([&] { return numberPagesMade == 1; }));
    EXPECT_EQ(claims().size(), 1) << "no second tap";
    auto *number = dynamic_cast<NumberPage *>(stack->topViewController());
    ASSERT_TRUE(number && number->number);
    // The number page sits directly above the coupon page; a binding page left between them would
    // make the difference 2.
    EXPECT_EQ(stack->viewControllers().indexOf(number), stack->viewControllers().indexOf(page) + 1)
        << "the binding page has gone";
    auto *numberPage = new CouponNumberCheckShopViewController(number->number);
    stack->pushViewController(numberPage, false);
    uitest::settle();
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("店铺: 老街面馆1号店"), QStringLiteral("电话: 13900001201")}));

    stack->popToViewController(page, false);
    // Waits for a coupon object other than the claim's record, so that the count is read from
    // freshly loaded data: 60 less the one claimed is 59.
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && page->coupon() != number->number; }));
    EXPECT_EQ(countLeft(), QStringLiteral("59/100"));
}

TEST_F(CouponFeedDetailViewControllerTest, AClaimNeedingTheLocationChecksPermissionThenUsesAFreshOrANewLocation)
{
    // 9008 is claimed with a location.
    pf::LocationServices::setLocationServicesEnabled(false);
    CouponFeedDetailViewController *page = openById(QStringLiteral("9008"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    ASSERT_TRUE(page->coupon()->lbs);
    // With location services off the claim ends at once: nothing is sent and the page is not left
    // in its picking state.
    tapClaim(page);
    uitest::settle();
    EXPECT_TRUE(claims().isEmpty());
    EXPECT_FALSE(page->isPickingCoupon());

    pf::LocationServices::setLocationServicesEnabled(true);
    const QDateTime now = pf::Clock::now();
    // The clock is fixed so that the age of the saved location is exact: 899 s, one second short
    // of the 900 s after which it is no longer used. The saved text is sent unchanged.
    pf::Clock::setFixedTime(now);
    JurvanAppStatus::sharedInstance().saveLocation(QStringLiteral("117.003921,27.318842"));
    pf::Clock::setFixedTime(now.addSecs(899));
    tapClaim(page);
    ASSERT_TRUE(waitUntil([&] { return claims().size() == 1; }));
    EXPECT_EQ(claims().first().param(QStringLiteral("lbs")), QStringLiteral("117.003921,27.318842"));
    pf::Clock::useSystemTime();
}

TEST_F(CouponFeedDetailViewControllerTest, AClaimWithoutALocationWaitsForOneAndSendsItLongitudeFirst)
{
    // Has to come before the page opens, because the page looks for a location by itself as soon
    // as the coupon has loaded.
    useNmeaTrack();
    CouponFeedDetailViewController *page = openById(QStringLiteral("9008"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    // The page looked for a location as the coupon came; forget it, as 900 s later.
    ASSERT_TRUE(waitUntil([&] { return !page->locationUpdater()->isUpdating(); }));
    JurvanAppStatus::sharedInstance().clearLocation();
    tapClaim(page);
    // The claim is remembered while the location is being found and is sent without another tap.
    EXPECT_TRUE(page->shouldPickCoupon());
    ASSERT_TRUE(waitUntil([&] { return claims().size() == 1; }, 5000));
    const QString lbs = claims().first().param(QStringLiteral("lbs"));
    const QStringList parts = lbs.split(u',');
    ASSERT_EQ(parts.size(), 2);
    // The track lies at 117.0015 and 27.3186; the tolerance of 0.1 leaves room for the conversion
    // yet would still catch swapped values.
    EXPECT_NEAR(parts[0].toDouble(), 117.0, 0.1) << "longitude first";
    EXPECT_NEAR(parts[1].toDouble(), 27.3, 0.1);
    // The location found for the claim is also saved, in the same text form as the one sent.
    EXPECT_EQ(JurvanAppStatus::sharedInstance().locationStr(), lbs);
}

TEST_F(CouponFeedDetailViewControllerTest, AFlashSaleCountsDownOpensTheClaimAndLeavingTellsTheListsOnce)
{
    // 9009 begins in 60 s and ends at 660 s.
    CouponFeedDetailViewController *page = openById(QStringLiteral("9009"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    ASSERT_TRUE(page->timerView());
    EXPECT_EQ(page->couponCountView()->buttonState(), CouponClaimButtonRules::State::Forbid);
    // Taken from the page instead of assumed to be 60, so the advance below ends exactly at the
    // start of the sale.
    const qint32 untilStart = page->coupon()->remainSeconds;
    ASSERT_GT(untilStart, 0);

    pf::Timer::advance(std::chrono::seconds(untilStart));
    uitest::settle();
    EXPECT_EQ(page->coupon()->remainSeconds, 0);
    EXPECT_EQ(page->couponCountView()->buttonState(), CouponClaimButtonRules::State::Normal);
    EXPECT_TRUE(page->couponCountView()->button()->isEnabled());
    // A missing label turns into an empty string, so the comparison fails instead of the test
    // crashing.
    EXPECT_EQ(page->timerView()->promptLabel() ? page->timerView()->promptLabel()->text() : QString(),
              JurvanTimerView::StartPrompt);
    // The start prompt stays for this delay; after it the view counts again, now with timer type
    // 1.
    pf::Timer::advance(CouponClaimDetailViewController::kStartPromptDelay);
    uitest::settle();
    EXPECT_EQ(page->timerView()->timerType(), 1);
    EXPECT_TRUE(page->timerView()->isCounting());

    // Leaving is asked for twice, as with a quick double tap, but the lists must be told once.
    page->navigationLeftButtonTapped();
    page->navigationLeftButtonTapped();
    uitest::settle();
    EXPECT_EQ(listUpdates, 1);
}

TEST_F(CouponFeedDetailViewControllerTest, GoingToTheBackgroundStopsTheCountdown)
{
    CouponFeedDetailViewController *page = openById(QStringLiteral("9008"));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    ASSERT_TRUE(page->timerView() && page->timerView()->isCounting());
    // The test posts the notification itself, and the countdown has to stop within that call,
    // since nothing is waited for.
    pf::NotificationCenter::defaultCenter().post(QStringLiteral("Notification_WillResignActiveNotification"));
    EXPECT_FALSE(page->timerView()->isCounting());
    pf::NotificationCenter::defaultCenter().post(QStringLiteral("Notification_DidBecomeActiveNotification"));
    // Becoming active again also reloads the page, so the wait covers both the running countdown
    // and the end of the refresh.
    ASSERT_TRUE(waitUntil([&] { return page->timerView()->isCounting() && !page->isRefreshing(); }));
}

TEST_F(CouponFeedDetailViewControllerTest, TheShopsPageHasNoGapForACouponWithoutASale)
{
    // The page is given a record with little more than an id. It has to load the full coupon, and
    // the wait ends only when another object has taken this one's place.
    auto given = std::make_shared<JurvanCoupon>();
    given->couponId = QStringLiteral("9001");
    given->remainEndSeconds = -1;
    CouponDetailViewController *page = open(new CouponDetailViewController(given));
    ASSERT_TRUE(waitUntil([&] { return page->coupon() != given && loaded(page); }));
    EXPECT_EQ(page->flashSaleSlot(), nullptr);
    // Without a sale this page puts the detail view first, where the page opened by id keeps a
    // spacer. The cast gives both sides of the comparison the same pointer type.
    EXPECT_EQ(page->scrollSubviews().first(), static_cast<pf::View *>(page->couponDetailView()));
}

} // namespace
