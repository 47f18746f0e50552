#include "Core/Config/ConfigTestSupport.h"
#include "Core/CoreTestSupport.h"

#include "Core/API/Uploads/JurvanShareAppUploadTask.h"
#include "Core/Config/AppDownloadPage.h"
#include "Core/Config/AppScheme.h"
#include "Core/Application/JurvanApp.h"
#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Core/Config/JurvanAppStatus.h"
#include "support/WaitUntil.h"

namespace {

class AppBridgeRecordsTest : public AppStateTest
{
protected:
    // The resource id is read once per resource folder, and the base has read its own already.
    AppBridgeRecordsTest()
    {
        pf::PropertyList::writeXmlFile(QVariantMap{{"APPID", "1201"}}, m_build.filePath("WelmAppInfo.plist"));
        MainBundle::setResourceFolder(m_build.path());
    }

private:
    QTemporaryDir m_build;
};

TEST_F(AppBridgeRecordsTest, TheApplicationRecordIsMadeOnlyFromANonEmptyDictionary)
{
    for (const char *text : {"{}", "[]", "\"email\"", "null"})
        EXPECT_EQ(JurvanApp::initWithDictionary(coretest::json(text)), nullptr) << text;

    const auto app = JurvanApp::initWithDictionary(
        json(R"({"email":{"title":"推荐云溪生活","body":"下载看看"},"sms":"装个云溪生活","weibo":"云溪生活","x":1})"));
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->title, QStringLiteral("推荐云溪生活"));
    EXPECT_EQ(app->body, QStringLiteral("下载看看"));
    EXPECT_EQ(app->sms, QStringLiteral("装个云溪生活"));
    EXPECT_EQ(app->sharableText(), QStringLiteral("云溪生活"));
    EXPECT_TRUE(JurvanApp::initWithDictionary(json(R"({"email":"no","weibo":5})"))->weibo.isNull());

    JurvanAppStatus::sharedInstance().buildQRImageId = QStringLiteral("portal.300.300.0.900");
    EXPECT_EQ(app->sharableImageIds(), QStringList{QStringLiteral("portal.300.300.0.900")});
    EXPECT_TRUE(app->sharableEntityId().isNull());
    EXPECT_EQ(app->shareType(), 0);
    EXPECT_NE(std::dynamic_pointer_cast<JurvanShareAppUploadTask>(app->shareUploadTask()), nullptr);
}

TEST_F(AppBridgeRecordsTest, TheDownloadPageAndTheSchemeNameTheRightApplication)
{
    EXPECT_EQ(AppDownloadPage::appDownURL(), QStringLiteral("http://www.welm.net/app/down/12"));
    EXPECT_EQ(AppScheme::appScheme(), QStringLiteral("comwelmapp1201"));

    BuildSettings::setPortalId(QStringLiteral("3000"));
    EXPECT_EQ(AppDownloadPage::appDownURL(), QStringLiteral("http://www.welm.net/app/down/3000"));
    EXPECT_EQ(AppScheme::appScheme(), QStringLiteral("comwelmapp3000"));
    EXPECT_TRUE(AppScheme::isAppSchemeURL(QUrl(QStringLiteral("COMWELMAPP3000://safepay/"))));
    EXPECT_FALSE(AppScheme::isAppSchemeURL(QUrl(QStringLiteral("comwelmapp1201://"))));
}

// Until the shell installs its bridges, every call is answered once as refused.
TEST_F(AppBridgeRecordsTest, WithoutInstalledBridgesEveryCompletionRunsOnceAsRefused)
{
    const auto bridges = JurvanAppDelegateBridges::current();
    int socialCalls = 0;
    const auto social = [&socialCalls](const QVariantMap &, const std::optional<pf::Error> &error) {
        EXPECT_TRUE(error);
        ++socialCalls;
    };
    bridges->sinaweiboAuthorizeWithCompletionBlock(social);
    bridges->tencentAuthorizeWithCompletionBlock(social);
    bridges->wxAuthorizeWithCompletionBlock(social);
    int payments = 0;
    bridges->callAlipayWithParams({}, [&payments](bool success, const AlipayResult &) { payments += success ? 10 : 1; });
    bridges->callWXPayWithParams({}, [&payments](bool success, const WXBaseResp &resp) {
        payments += success || resp.errCode == 0 ? 10 : 1;
    });
    EXPECT_EQ(socialCalls + payments, 0) << "never inside the call";

    ASSERT_TRUE(waitUntil([&] { return socialCalls >= 3 && payments >= 2; }));
    waitForPostedTasks();
    EXPECT_EQ(socialCalls, 3);
    EXPECT_EQ(payments, 2);
}

} // namespace
