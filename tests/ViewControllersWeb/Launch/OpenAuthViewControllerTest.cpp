/*
 * Runs vendor sign-ins through the web page and checks what each outcome leaves behind: the stored
 * token, the current user, the callback count and the binding notifications. The vendor helper
 * fetches the vendor list and returns a copy that a test may alter; present then shows the page
 * over the fixture's stack. An address ending in "#go" grants without a tap, so those tests only
 * wait for the result. The last test leaves the page ungranted and reads the request headers
 * instead.
 */
#include "ViewControllers/AccountTestSupport.h"
#include "PlatformWeb/WebTestSupport.h"

#include "Core/Model/JurvanVendor.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "PlatformWeb/WebView.h"
#include "ViewControllers/Shared/OpenAuth/JurvanOpenAuthView.h"
#include "ViewControllers/Shared/OpenAuth/OpenAuthViewController.h"

#include <QJsonArray>

namespace {

using accounttest::AccountTest;

// A vendor's sign-in page on the real web engine, against the sample server's authorisation
// page, which redirects to each of the platform's result markers.
class OpenAuthViewControllerTest : public AccountTest
{
protected:
    OpenAuthViewControllerTest()
    {
        // Each binding notification's data is kept, so a test can check both that one came and
        // what it carried.
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, OpenAuthViewController::OpenAuthViewControllerRequestBindingTargetIdNotification,
            [this](const pf::Notification &n) { bindingRequests.append(n.userInfo()); });
    }
    ~OpenAuthViewControllerTest() override
    {
        // The page's callback counts in this fixture, so a page still open is dismissed while the
        // members exist. The guarded pointer is null if the page has already been deleted.
        if (page)
            page->dismissViewController(false);
        uitest::settle();
    }
    // The server's vendor of that id, its page address with "#go" when the page is to grant at once.
    std::shared_ptr<JurvanVendor> vendor(const QString &id, bool grantAtOnce)
    {
        bool done = false;
        JurvanSDLibrary::getVendorsWithCompletionBlock([&done](const QJsonValue &reply, const std::optional<pf::Error> &) {
            SocialVendors::didGetVendorsData(reply);
            done = true;
        });
        EXPECT_TRUE(waitUntil([&done] { return done; }));
        for (const auto &stored : SocialVendors::vendors().value_or(SocialVendors::VendorList())) {
            if (stored->vendorId != id)
                continue;
            // The stored vendors are shared, so the address is changed on a copy; a later call for
            // the same id starts from the plain address.
            auto copy = std::make_shared<JurvanVendor>(*stored);
            if (grantAtOnce)
                copy->vendorAuthUrl += QStringLiteral("#go");
            return copy;
        }
        ADD_FAILURE() << "no vendor " << id.toStdString();
        return nullptr;
    }
    void present(const std::shared_ptr<JurvanVendor> &signIn)
    {
        // The callback only counts, which lets a test tell one completed sign-in from none.
        page = new OpenAuthViewController([this](const QVariantMap &) { ++callbacks; });
        page->setVendor(signIn);
        stack->presentViewController(new JurvanNavigationController(page), false);
        uitest::settle();
    }

    QObject observer;
    QList<QVariantMap> bindingRequests;
    int callbacks = 0;
    QPointer<OpenAuthViewController> page;
};

TEST_F(OpenAuthViewControllerTest, ASignInStoresTheTokenReadsTheUserAndCloses)
{
    present(vendor(QStringLiteral("12"), true));
    EXPECT_EQ(page->navigationBar()->title(), QStringLiteral("以下页面由腾讯微博提供"));
    // The callback is the signal to go on: the user, the token and the closed page are all checked
    // after it.
    ASSERT_TRUE(waitUntil([&] { return callbacks == 1; }, 15000));
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2003"));
    EXPECT_FALSE(JurvanSDLibrary::userToken().isEmpty());
    EXPECT_FALSE(stack->presentedViewController());
    EXPECT_TRUE(server.requests().lastTo(QStringLiteral("/oauth/grant"))) << "the page's own redirect was followed";
}

TEST_F(OpenAuthViewControllerTest, APhoneBindingRequestCarriesItsTarget)
{
    present(vendor(QStringLiteral("13"), true));
    ASSERT_TRUE(waitUntil([&] { return !bindingRequests.isEmpty(); }, 15000));
    EXPECT_EQ(bindingRequests.first().value(QStringLiteral("targetId")).toString(), QStringLiteral("oauth-13-sample-open-13"));
    EXPECT_FALSE(JurvanSDLibrary::userToken().isEmpty());
    // The token is already stored at this point, but a sign-in that still needs a binding must not
    // be reported as complete.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(OpenAuthViewControllerTest, ARefusalShowsTheDecodedWordsAndAFailedUserReadIsNoSignIn)
{
    present(vendor(QStringLiteral("14"), true));
    EXPECT_TRUE(waitForToast(QStringLiteral("该账号暂不能用人人网登录")));
    EXPECT_FALSE(page->isAuthenticated());
    page->dismissViewController(false);
    uitest::settle();

    // Set before the page is presented, because the grant starts at once. Only the user read
    // fails, so the refusal comes after the grant and not from the vendor's page.
    server.faults().inject(QStringLiteral("/api/user/me"), sample::Fault::of(sample::Fault::Kind::ServerError));
    present(vendor(QStringLiteral("12"), true));
    EXPECT_TRUE(waitForToast(OpenAuthViewController::RefusedText));
    EXPECT_TRUE(JurvanSDLibrary::userToken().isEmpty()) << "the token of an unreadable user is dropped";
    EXPECT_EQ(callbacks, 0);
}

TEST_F(OpenAuthViewControllerTest, TheTokenGoesOnlyToThePlatformsHost)
{
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("welm"));
    JurvanSDLibrary::setToken(QStringLiteral("token-of-aming-0001"));
    // A second local server plays the vendor's own host. With the same path on both servers, the
    // host is the only difference between the two requests.
    LocalServer vendorHost;
    auto foreign = vendor(QStringLiteral("12"), false);
    foreign->vendorAuthUrl.replace(server.host(), vendorHost.host());
    present(foreign);
    ASSERT_TRUE(waitUntil([&] { return vendorHost.requests().lastTo(QStringLiteral("/oauth/authorize.html")).has_value(); }, 15000));
    const auto request = *vendorHost.requests().lastTo(QStringLiteral("/oauth/authorize.html"));
    // The foreign host still receives the app id; only the token is held back.
    EXPECT_EQ(request.header("app"), QByteArray("welm"));
    EXPECT_TRUE(request.header("Auth").isEmpty());
    page->dismissViewController(false);
    uitest::settle();

    // The same vendor with its address unchanged leads to the platform's host, where the header
    // must be the word token, a space and the stored value.
    present(vendor(QStringLiteral("12"), false));
    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo(QStringLiteral("/oauth/authorize.html")).has_value(); }, 15000));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/oauth/authorize.html"))->header("Auth"),
              QByteArray("token token-of-aming-0001"));
    // The request arrives before the page is drawn, so loading, layout and drawing are waited for
    // before the picture is written.
    ASSERT_TRUE(waitUntil([&] { return !page->openAuthView()->webView()->isLoading(); }, 15000));
    EXPECT_TRUE(uitest::waitForRest(&window()));
    webtest::waitForDrawing(*page->openAuthView()->webView());
    writeShot(QStringLiteral("account-vendor-signin"));
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("1201"));
}

} // namespace
