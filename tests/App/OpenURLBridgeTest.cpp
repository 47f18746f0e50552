/*
 * Checks which URL schemes the application claims and which URLs the bridge accepts. Accepted or
 * refused, the URLs tried here must reach neither the root screen nor the server.
 */
#include "App/BridgesTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/AppScheme.h"
#include "Core/Model/JurvanVendor.h"

namespace {

class OpenURLBridgeTest : public BridgesTest
{ };

TEST_F(OpenURLBridgeTest, TheApplicationAnswersItsOwnSchemeAndThoseOfItsPlatforms)
{
    auto microblog = std::make_shared<JurvanVendor>();
    microblog->vendorId = QStringLiteral("11");
    // The key turns into a scheme behind "wb", as the QQ id does behind "tencent"; the WeChat key
    // is a scheme as it stands.
    microblog->ssoKey = QStringLiteral("3387206621");
    JurvanSDLibraryAccount::saveVendors(JurvanSDLibraryAccount::VendorList{microblog});

    EXPECT_EQ(AppScheme::appScheme(), QStringLiteral("comwelmapp1201")) << "the build's own id, not the running app's";
    EXPECT_EQ(OpenURLBridge::schemes(),
              (QStringList{"comwelmapp1201", "wxsample0000001", "tencent100424468", "wb3387206621"}));
}

TEST_F(OpenURLBridgeTest, TheOwnSchemeIsAcceptedWithoutRoutingAndStrangersAreRefused)
{
    EXPECT_TRUE(bridges->handleOpenURL(QUrl(QStringLiteral("comwelmapp1201://article/3001?from=map"))));
    // QUrl lowers the case of a scheme, so this spelling matches too.
    EXPECT_TRUE(pf::UrlOpener::shared().openUrl(QUrl(QStringLiteral("ComWelmApp1201://"))));
    EXPECT_TRUE(bridges->handleOpenURL(QUrl(QStringLiteral("tencent100424468://share?result=0"))))
        << "a QQ answer with nothing pending";
    // Claiming the scheme is not enough: this URL is refused all the same.
    EXPECT_FALSE(bridges->handleOpenURL(QUrl(QStringLiteral("wxsample0000001://nothing?errCode=0"))));
    EXPECT_FALSE(bridges->handleOpenURL(QUrl(QStringLiteral("https://yunxi.example/a/3001"))));
    EXPECT_FALSE(bridges->handleOpenURL(QUrl(QStringLiteral("comwelmapp99://"))));
    // Gives a wrongly posted request time to show up before the lists are checked.
    processEventsFor(50);

    EXPECT_TRUE(root.requests.isEmpty());
    EXPECT_TRUE(root.pushedScreens.isEmpty());
    EXPECT_TRUE(server.requests().all().isEmpty());
}

} // namespace
