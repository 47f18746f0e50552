#include "Core/Config/ConfigTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/SecretStore.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "support/TempDataRoot.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <memory>
#include <vector>

namespace {

using Account = JurvanSDLibraryAccount;

class JurvanSDLibraryAccountTest : public AppStateTest
{
protected:
    ~JurvanSDLibraryAccountTest() override
    {
        SecretStore::shared().waitForPendingSaves();
        settle();
        // The latest launch first: each puts back the root of the launch before it.
        while (!m_launches.empty())
            m_launches.pop_back();
    }

    static std::shared_ptr<JurvanUser> user(const QString &id, bool anonymous = false)
    {
        auto made = std::make_shared<JurvanUser>();
        made->userId = id;
        made->userName = "用户" + id;
        made->userToken = "own-token-" + id;
        made->isAnoymous = anonymous;
        return made;
    }

    // The next launch: the files of this run, read by fresh stores in a copy of the data root.
    // The root of each launch stays the data root until a later launch or the test's end, which
    // then puts back the root before it.
    void relaunch()
    {
        SecretStore::shared().waitForPendingSaves();
        settle();
        const QDir launched(pf::AppFolders::dataRoot());
        const QDir next(m_launches.emplace_back(std::make_unique<TempDataRoot>())->path());
        QDirIterator files(launched.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString copy = next.filePath(launched.relativeFilePath(path));
            QDir().mkpath(QFileInfo(copy).path());
            QFile::copy(path, copy);
        }
    }

    static QByteArray fileBytesUnder(const QString &folder)
    {
        QByteArray all;
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            file.open(QIODevice::ReadOnly);
            all += file.readAll();
        }
        return all;
    }

    std::vector<std::unique_ptr<TempDataRoot>> m_launches;
};

TEST_F(JurvanSDLibraryAccountTest, FirstLaunchHasNobodyAndNoToken)
{
    EXPECT_EQ(Account::getCurrentUser(), nullptr);
    EXPECT_TRUE(Account::userToken().isNull());
    EXPECT_TRUE(Account::loggedInUserId().isNull());
}

TEST_F(JurvanSDLibraryAccountTest, UserAndTokenSurviveARelaunch)
{
    Account::setUser(user("7"), "token-7");
    relaunch();
    const auto stored = Account::getCurrentUser();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->userName, "用户7");
    EXPECT_EQ(stored->userToken, "own-token-7");
    EXPECT_EQ(Account::userToken(), "token-7");
    EXPECT_EQ(Account::loggedInUserId(), "7");
}

TEST_F(JurvanSDLibraryAccountTest, SecretsStayOutOfTheDefaultsInAnOwnerOnlyFile)
{
    Account::setUser(user("7"), "token-7");
    SecretStore::shared().waitForPendingSaves();
    settle();
    EXPECT_FALSE(fileBytesUnder(pf::AppFolders::preferencesPath()).contains("token-7"));
    EXPECT_FALSE(fileBytesUnder(pf::AppFolders::preferencesPath()).contains("own-token-7"));
    const QString secrets = pf::AppFolders::libraryPath() + "/Private/secrets.json";
    ASSERT_TRUE(QFileInfo::exists(secrets));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(secrets).permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(QFileInfo(secrets).path()).permissions() & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo(secrets).permissions().testFlag(QFileDevice::ReadOwner));
}

// A user as older builds archived it: with its own token in the archive.
class ArchivedWithToken : public JurvanUser
{
public:
    void encodeWithCoder(pf::KeyedArchiver &coder) const override
    {
        JurvanUser::encodeWithCoder(coder);
        coder.encodeString(QStringLiteral("userToken"), userToken);
    }
};

TEST_F(JurvanSDLibraryAccountTest, TokenOfAnOlderUserArchiveMovesToTheSecretStore)
{
    auto older = std::make_shared<ArchivedWithToken>();
    older->userId = "9";
    older->userToken = "own-token-9";
    pf::UserDefaults::standardUserDefaults().setObject(pf::KeyedArchiver::archivedData(older), "user");
    settle();

    EXPECT_EQ(Account::getCurrentUser()->userToken, "own-token-9");
    pf::UserDefaults::standardUserDefaults().synchronize();
    SecretStore::shared().waitForPendingSaves();
    settle();
    EXPECT_FALSE(fileBytesUnder(pf::AppFolders::preferencesPath()).contains("own-token-9"));
    relaunch();
    EXPECT_EQ(Account::getCurrentUser()->userToken, "own-token-9");
}

TEST_F(JurvanSDLibraryAccountTest, EmptyTokenIsAnsweredUntilTheNextLaunch)
{
    Account::setToken("token-1");
    Account::setToken("");
    EXPECT_EQ(Account::userToken(), "");
    EXPECT_FALSE(Account::userToken().isNull());
    relaunch();
    EXPECT_TRUE(Account::userToken().isNull());
}

TEST_F(JurvanSDLibraryAccountTest, RemovingTheTokenLeavesTheUser)
{
    Account::setUser(user("7"), "token-7");
    Account::removeUserToken();
    EXPECT_TRUE(Account::userToken().isNull());
    EXPECT_EQ(Account::getCurrentUser()->userId, "7");
    relaunch();
    EXPECT_TRUE(Account::userToken().isNull());
}

TEST_F(JurvanSDLibraryAccountTest, ChangeNotificationsSurroundTheStore)
{
    QObject observer;
    QStringList seen;
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(&observer, Account::NewUserWillStoreNotification, [&](const pf::Notification &n) {
        const auto current = Account::getCurrentUser();
        seen << "will:" + (current ? current->userId : "nil") + ">"
                    + (n.object().isValid() ? std::dynamic_pointer_cast<JurvanUser>(n.object().value<pf::CodingPtr>())->userId
                                            : "nil");
    });
    center.addObserver(&observer, Account::NewUserDidStoreNotification, [&](const pf::Notification &n) {
        const auto current = Account::getCurrentUser();
        seen << "did:" + (current ? current->userId : "nil") + (n.object().isValid() ? "" : ">nil");
    });

    Account::setUser(user("7"));
    Account::setCurrentUser(user("8"), false);
    Account::setCurrentUser(nullptr, true);
    EXPECT_EQ(seen, (QStringList{"will:nil>7", "did:7", "will:8>nil", "did:nil>nil"}));
    EXPECT_FALSE(defaults().objectForKey("user").isValid());
}

TEST_F(JurvanSDLibraryAccountTest, AnonymousUserIsNotSignedIn)
{
    Account::setUser(user("1000", true));
    EXPECT_TRUE(Account::loggedInUserId().isNull());
    Account::setUser(user("7"));
    QString fromWorker;
    QThread *worker = QThread::create([&] { fromWorker = Account::loggedInUserId(); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_EQ(fromWorker, "7");
}

TEST_F(JurvanSDLibraryAccountTest, QQVendorNeedsAQQApplicationId)
{
    auto vendor = [](const char *id) {
        auto made = std::make_shared<JurvanVendor>();
        made->vendorId = id;
        return made;
    };
    Account::saveVendors(Account::VendorList{vendor("11"), vendor("15"), vendor("16")});
    WelmAppInfoManager::defaultManager().settings().qqAppId = "qq1";
    relaunch();
    EXPECT_EQ(Account::getVendors()->size(), 3);

    WelmAppInfoManager::defaultManager().settings().qqAppId = QString();
    relaunch();
    const auto vendors = Account::getVendors();
    ASSERT_TRUE(vendors.has_value());
    ASSERT_EQ(vendors->size(), 2);
    EXPECT_EQ(vendors->at(1)->vendorId, "16");

    Account::saveVendors(std::nullopt);
    EXPECT_FALSE(Account::getVendors().has_value());
    EXPECT_FALSE(defaults().objectForKey("vendors").isValid());
}

TEST_F(JurvanSDLibraryAccountTest, LastChosenColumnsArePerApp)
{
    auto clip = std::make_shared<JurvanClip>();
    clip->clipId = "101";
    clip->name = "本地新闻";
    Account::saveLastPostClip(clip);
    EXPECT_EQ(Account::lastPostClip()->name, "本地新闻");
    EXPECT_EQ(Account::lastFormClip(), nullptr);
    WelmAppInfoManager::defaultManager().setAppId("34");
    EXPECT_EQ(Account::lastPostClip(), nullptr);
    WelmAppInfoManager::defaultManager().setAppId(AppId);
    Account::setFormData(QVariantMap{{"k", "v"}});
    relaunch();
    EXPECT_EQ(Account::formData().toMap().value("k"), "v");
    EXPECT_EQ(Account::lastPostClip()->clipId, "101");
}

} // namespace
