#include "ApiTestSupport.h"
#include "Core/API/FacadeBase/JurvanLegacyRequestBuilder.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/WelmUserAgent.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/DeviceIdentifier.h"

#include <gtest/gtest.h>

namespace {

class JurvanLegacyRequestBuilderTest : public ::testing::Test
{
protected:
    static QString onMainHost(const char *path)
    {
        return QStringLiteral("http://%1%2").arg(WelmAppHostInfo::info().mainHost(), QString::fromLatin1(path));
    }

    apitest::ScopedClientContext context;
};

TEST_F(JurvanLegacyRequestBuilderTest, BuildsGetAndPostWithTheApplicationHeaders)
{
    context->appIdValue = QStringLiteral("yunxi");
    context->buildDateValue = QStringLiteral("20240501");
    const auto get = JurvanLegacyRequestBuilder::getURLRequestWithURL(
        QStringLiteral("https://vendor.test/authorize"), false,
        QVariantMap{{QStringLiteral("client_id"), QStringLiteral("a-b c")}, {QStringLiteral("n"), 2}});
    const auto post = JurvanLegacyRequestBuilder::getURLRequestWithURL(QStringLiteral("https://vendor.test/token"), true,
                                                                       QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}});
    const auto postWithoutParameters =
        JurvanLegacyRequestBuilder::getURLRequestWithURL(QStringLiteral("https://vendor.test/x"), true, std::nullopt);
    const auto emptyQuery =
        JurvanLegacyRequestBuilder::getURLRequestWithURL(QStringLiteral("https://vendor.test/x"), false, QVariantMap());
    ASSERT_TRUE(get && post && postWithoutParameters && emptyQuery);

    EXPECT_EQ(get->method, "GET");
    // QUrl writes the escaped hyphen back as "-", which every server reads alike.
    EXPECT_EQ(get->url().toString(QUrl::FullyEncoded), QStringLiteral("https://vendor.test/authorize?client_id=a-b%20c&n=2&"));
    EXPECT_EQ(get->request.rawHeader("app"), "yunxi");
    EXPECT_EQ(get->request.rawHeader("device"), pf::DeviceIdentifier::value().toUtf8());
    EXPECT_EQ(get->request.rawHeader("UA"), WelmUserAgent::text().toUtf8());
    EXPECT_EQ(get->request.rawHeader("Accept-Encoding"), "gzip, deflate");
    EXPECT_EQ(get->request.rawHeader("Ver"), "20240501");
    EXPECT_FALSE(get->request.hasRawHeader("portal"));
    EXPECT_FALSE(get->request.hasRawHeader("Auth"));
    EXPECT_EQ(post->method, "POST");
    EXPECT_EQ(post->body, "k=v&");
    EXPECT_EQ(postWithoutParameters->method, "GET") << "no parameters, no POST";
    EXPECT_EQ(emptyQuery->url().toString(), QStringLiteral("https://vendor.test/x?"));
}

TEST_F(JurvanLegacyRequestBuilderTest, ThePlatformAppSendsItsStoredTokenOnlyToItsOwnHostOutsideSignIn)
{
    context->appIdValue = QStringLiteral("welm");
    const std::pair<QString, bool> cases[] = {
        {onMainHost("/api/user/me"), true},
        {onMainHost("/api/vendors"), false},
        {onMainHost("/login/check"), false},
        {onMainHost("/auth/connect/11"), false},
        {QStringLiteral("https://vendor.test/authorize"), false},
    };
    for (const auto &[url, sendsAuth] : cases) {
        const auto request = JurvanLegacyRequestBuilder::getURLRequestWithURL(url, false, std::nullopt);
        ASSERT_TRUE(request) << url.toStdString();
        EXPECT_EQ(request->request.rawHeader("Auth"), sendsAuth ? QByteArray("token ") : QByteArray())
            << url.toStdString() << ": no stored user gives the empty token";
    }
}

TEST_F(JurvanLegacyRequestBuilderTest, TheTokenComesFromTheAccountStore)
{
    const auto previousContext = WelmClientContext::current();
    const auto previousUser = JurvanSDLibraryAccount::getCurrentUser();
    auto &manager = WelmAppInfoManager::defaultManager();
    const QString previousApp = manager.appId();
    manager.setAppId(QStringLiteral("welm"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("7");
    JurvanSDLibraryAccount::setCurrentUser(user, false);

    JurvanSDLibraryAccount::removeUserToken();
    EXPECT_TRUE(JurvanLegacyRequestBuilder::getCurrentUserToken().isNull()) << "signed in without a token";
    EXPECT_FALSE(JurvanLegacyRequestBuilder::getURLRequestWithURL(onMainHost("/api/user/me"), false, std::nullopt));
    JurvanSDLibraryAccount::setToken(QStringLiteral("t-1"));
    const auto request = JurvanLegacyRequestBuilder::getURLRequestWithURL(onMainHost("/api/user/me"), false, std::nullopt);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->request.rawHeader("Auth"), "token t-1");

    JurvanSDLibraryAccount::removeUserToken();
    JurvanSDLibraryAccount::setCurrentUser(previousUser, false);
    WelmClientContext::install(previousContext);
    manager.setAppId(previousApp);
}

} // namespace
