#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "UIUtils/JVSDUtilitiesToast.h"

#include <QDir>
#include <QJsonArray>

namespace feedtest {

FeedScreenTest::FeedScreenTest()
{
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    JurvanHttpClient::sharedClient().setValidHosts({});
    WelmAppHostInfo::info().setImageHost(server.host());
    pf::ImageLoader::Settings settings;
    settings.cacheFolder = QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("feed-test-images"));
    loader = std::make_unique<pf::ImageLoader>(settings);
    pf::ImageLoader::setShared(loader.get());
    auto &status = JurvanAppStatus::sharedInstance();
    status.userArticles.clear();
    status.headlines.reset();
    status.clipItemsNext.clear();
    status.feedsNext = QString();
    status.feedsFetchIngState = 0;
    signIn(QString(), QStringLiteral("2001"), 0);
}

FeedScreenTest::~FeedScreenTest()
{
    JVSDUtilitiesToast::removeToastFromParentView();
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    JurvanSDLibraryAccount::setToken(QString());
    JurvanHttpClient::sharedClient().clearConnectionCache();
    pf::ImageLoader::setShared(nullptr);
    loader.reset();
}

void FeedScreenTest::signIn(const QString &username, const QString &userId, int role)
{
    if (!username.isEmpty()) {
        WelmHTTPRequestOperationManager login(QUrl(server.baseUrl() + QStringLiteral("/")));
        QJsonObject reply;
        bool done = false;
        login.POSTOperationOfPath(QStringLiteral("login/check"),
                                  {{QStringLiteral("username"), username}, {QStringLiteral("password"), QStringLiteral("yunxi123")}},
                                  [&](const QJsonValue &value, const auto &) {
                                      reply = value.toObject();
                                      done = true;
                                  });
        ASSERT_TRUE(waitUntil([&done] { return done; }));
        login.clearConnectionCache();
        JurvanSDLibraryAccount::setToken(reply.value(QStringLiteral("token")).toString());
    }
    auto user = std::make_shared<JurvanUser>();
    user->userId = userId;
    user->userName = QStringLiteral("读者");
    user->role = role;
    JurvanSDLibraryAccount::setCurrentUser(user, false);
}

std::shared_ptr<JurvanClip> FeedScreenTest::column(const QString &clipId)
{
    for (const QJsonValue &value : startupColumns()) {
        if (value[QStringLiteral("clipId")].toVariant().toString() == clipId)
            return JurvanClip::fromDictionary(value);
    }
    return nullptr;
}

QJsonArray FeedScreenTest::startupColumns()
{
    QJsonArray columns;
    bool done = false;
    WelmHTTPRequestOperationManager startup(QUrl(server.apiBaseUrl() + QStringLiteral("/")));
    startup.GETOperationOfPath(QStringLiteral("app/startup"), {}, [&](const QJsonValue &value, const auto &) {
        columns = value[QStringLiteral("columns")].toArray();
        done = true;
    });
    waitUntil([&done] { return done; });
    startup.clearConnectionCache();
    return columns;
}

std::shared_ptr<JurvanArticle> FeedScreenTest::article(const QJsonObject &dictionary)
{
    return JurvanArticle::fromDictionary(dictionary);
}

QString FeedScreenTest::toastText() const
{
    auto *label = qobject_cast<pf::Label *>(
        const_cast<FeedScreenTest *>(this)->window().viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
    return label ? label->text() : QString();
}

} // namespace feedtest
