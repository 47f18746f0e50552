#include "Core/Config/ConfigTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/DefaultAppDelegateServices.h"
#include "Core/Config/SecretStore.h"
#include "Core/Config/SinaWeiboAuthStore.h"
#include "Core/Config/WXLibrary.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AppFolders.h"
#include "Vendors/Weibo/SinaWeibo.h"

#include <QDirIterator>
#include <QUrl>

namespace {

const QString wxAccessToken = QStringLiteral("wx-access-7f3a9c");
const QString sinaAccessToken = QStringLiteral("sina-access-2b81e0");

// The stored WeChat and microblog sign-ins, the delegate's services and the forgetting of both.
class SocialSignInStoreTest : public AppStateTest
{
protected:
    SocialSignInStoreTest() { JurvanAppDelegateServices::install(nullptr); }
    ~SocialSignInStoreTest() override
    {
        JurvanAppDelegateServices::install(nullptr);
        SecretStore::shared().waitForPendingSaves();
        settle();
    }

    static QVariantMap wxRecord()
    {
        return {{"access_token", wxAccessToken}, {"refresh_token", "wx-refresh-1d"}, {"openid", "o6_bmjrPTl"}};
    }

    static void signInToMicroblog()
    {
        JurvanAppDelegateServices::current()->sinaweibo()->setAuthData(
            {sinaAccessToken, QDateTime::currentDateTimeUtc().addDays(30), QStringLiteral("1404376560"),
             QStringLiteral("sina-refresh-9")});
        SecretStore::shared().setSecret(DefaultAppDelegateServices::sinaWeiboAuthDataKey(), sinaAccessToken);
    }

    // Whether any file of the data root outside the secret store holds the text.
    static bool appearsOutsideSecretStore(const QString &text)
    {
        pf::UserDefaults::standardUserDefaults().synchronize();
        settle();
        QDirIterator files(pf::AppFolders::dataRoot(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!path.contains(QStringLiteral("/Private/")) && file.open(QIODevice::ReadOnly)
                && file.readAll().contains(text.toUtf8()))
                return true;
        }
        return false;
    }
};

TEST_F(SocialSignInStoreTest, TheWeChatRecordIsKeptAsAnArchiveOutsideTheDefaults)
{
    WXLibrary::wirteObject(wxRecord());
    SecretStore::shared().waitForPendingSaves();

    EXPECT_EQ(WXLibrary::wroteObject().toMap(), wxRecord());
    EXPECT_FALSE(pf::UserDefaults::standardUserDefaults().objectForKey(WXLibrary::WXJSONObjectKey).isValid());
    EXPECT_FALSE(appearsOutsideSecretStore(wxAccessToken));
}

TEST_F(SocialSignInStoreTest, NilStoresAnArchiveOfNothingAndRemovalStoresNone)
{
    WXLibrary::wirteObject(wxRecord());
    WXLibrary::wirteObject(QVariant());
    EXPECT_TRUE(WXLibrary::hasWroteObject());
    EXPECT_FALSE(WXLibrary::wroteObject().isValid());

    WXLibrary::removeWroteObject();
    EXPECT_FALSE(WXLibrary::hasWroteObject());
}

TEST_F(SocialSignInStoreTest, ARecordThatCannotBeArchivedLeavesTheStoredOne)
{
    WXLibrary::wirteObject(wxRecord());
    WXLibrary::wirteObject(QVariantMap{{"link", QUrl(QStringLiteral("http://example.invalid/"))}});
    EXPECT_EQ(WXLibrary::wroteObject().toMap(), wxRecord());
}

TEST_F(SocialSignInStoreTest, ForgettingSignInsClearsBothPlatformsAndTheTokenButKeepsTheUser)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    JurvanSDLibraryAccount::setUser(user, QStringLiteral("user-token-55"));
    WXLibrary::wirteObject(wxRecord());
    signInToMicroblog();

    JurvanSDLibraryAccount::removeStoredSSOObject();

    EXPECT_TRUE(JurvanAppDelegateServices::current()->sinaweibo()->authData().isEmpty());
    EXPECT_TRUE(SecretStore::shared().secret(DefaultAppDelegateServices::sinaWeiboAuthDataKey()).isNull());
    EXPECT_FALSE(WXLibrary::hasWroteObject());
    EXPECT_TRUE(JurvanSDLibraryAccount::userToken().isNull());
    ASSERT_NE(JurvanSDLibraryAccount::getCurrentUser(), nullptr);
    EXPECT_EQ(JurvanSDLibraryAccount::getCurrentUser()->userId, QStringLiteral("2001"));
}

// The application delegate, once installed, is the one asked, in the order of the clearing.
TEST_F(SocialSignInStoreTest, AnInstalledDelegateDoesTheMicroblogPart)
{
    struct RecordingServices : DefaultAppDelegateServices
    {
        QStringList calls;
        void removeSSOSinaAuthData() override { calls.append(QStringLiteral("remove")); }
        void resetSinaSSOObject() override { calls.append(QStringLiteral("reset")); }
    };
    auto services = std::make_shared<RecordingServices>();
    JurvanAppDelegateServices::install(services);

    JurvanSDLibraryAccount::removeStoredSSOObject();

    EXPECT_EQ(services->calls, (QStringList{"remove", "reset"}));
}

// Older versions kept the microblog sign-in as a dictionary in the defaults.
TEST_F(SocialSignInStoreTest, AMicroblogSignInLeftInTheDefaultsMovesToTheSecretStoreOnFirstRead)
{
    const QDateTime expiry = QDateTime::fromSecsSinceEpoch(1893456000);
    defaults().setObject(QVariantMap{{"AccessTokenKey", sinaAccessToken},
                                     {"ExpirationDateKey", expiry},
                                     {"UserIDKey", "1404376560"},
                                     {"refresh_token", "sina-refresh-9"}},
                         SinaWeiboAuthStore::key());

    const SinaWeiboAuthData moved = SinaWeiboAuthStore::stored();

    EXPECT_EQ(moved.accessToken, sinaAccessToken);
    EXPECT_EQ(moved.expirationDate, expiry);
    EXPECT_EQ(moved.userID, QStringLiteral("1404376560"));
    EXPECT_EQ(moved.refreshToken, QStringLiteral("sina-refresh-9"));
    EXPECT_FALSE(defaults().objectForKey(SinaWeiboAuthStore::key()).isValid());
    SecretStore::shared().waitForPendingSaves();
    EXPECT_FALSE(appearsOutsideSecretStore(sinaAccessToken));
    EXPECT_EQ(SinaWeiboAuthStore::stored().accessToken, sinaAccessToken) << "read again from the secret store";
    EXPECT_EQ(JurvanAppDelegateServices::current()->sinaweibo()->authData().accessToken, sinaAccessToken)
        << "the client made afterwards starts signed in";
}

TEST_F(SocialSignInStoreTest, AStoredMicroblogSignInRoundTripsAndEmptyDataRemovesIt)
{
    const SinaWeiboAuthData signIn{sinaAccessToken, QDateTime::fromSecsSinceEpoch(1893456000), QStringLiteral("14"),
                                   QString()};
    SinaWeiboAuthStore::store(signIn);
    const SinaWeiboAuthData read = SinaWeiboAuthStore::stored();
    EXPECT_EQ(read.accessToken, signIn.accessToken);
    EXPECT_EQ(read.expirationDate, signIn.expirationDate);
    EXPECT_TRUE(read.refreshToken.isNull());

    SinaWeiboAuthStore::store({});
    EXPECT_TRUE(SinaWeiboAuthStore::stored().isEmpty());
}

} // namespace
