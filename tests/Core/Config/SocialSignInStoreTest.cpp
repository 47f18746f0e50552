#include "Core/Config/ConfigTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/DefaultAppDelegateServices.h"
#include "Core/Config/SecretStore.h"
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

} // namespace
