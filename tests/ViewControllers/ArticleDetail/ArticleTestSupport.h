#pragma once

#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/ViewRenderer.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>

#include <memory>

namespace articletest {

// The article screens against the sample portal: app "12" on a local server (API, pictures and
// the content host), the grey theme, the medium font, nobody signed in.
class ArticleScreenTest : public frametest::FrameTest
{
protected:
    ArticleScreenTest()
    {
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setMainHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        ContentHost::setName(server.host());
        pf::ImageLoader::Settings settings;
        // Under the test's data root, so that cache writes still running when the test ends land
        // before the root goes rather than in a folder they would make anew.
        settings.cacheFolder = QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("article-images"));
        m_loader = std::make_unique<pf::ImageLoader>(settings);
        pf::ImageLoader::setShared(m_loader.get());
        PerAppSettings::setArticleFontSize(PerAppSettings::DefaultArticleFontSize);
        JurvanAppStatus::sharedInstance().isShareable = true;
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanSDLibraryAccount::setToken(QString());
    }
    ~ArticleScreenTest() override
    {
        JVSDUtilitiesToast::removeToastFromParentView();
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        JurvanSDLibraryAccount::setToken(QString());
        ContentHost::setName(QString());
        JurvanHttpClient::sharedClient().clearConnectionCache();
        pf::ImageLoader::setShared(nullptr);
        m_loader.reset();
    }

    // The article with its detail, fetched from the server (and kept in its file).
    std::shared_ptr<JurvanArticle> fetchArticle(const QString &articleId)
    {
        std::shared_ptr<JurvanArticle> fetched;
        bool answered = false;
        JurvanSDLibraryArticles::getArticleWithArticleId(
            articleId, [&](const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &) {
                fetched = article;
                answered = true;
            });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return fetched;
    }

    // Signs a sample account in: its token goes with every request and it is the current user.
    std::shared_ptr<JurvanUser> signIn(const QString &username)
    {
        QJsonObject reply;
        bool answered = false;
        JurvanSDLibrarySession::loginWithUserName(username, QStringLiteral("yunxi123"),
                                                  [&](const QJsonValue &value, const std::optional<pf::Error> &) {
                                                      reply = value.toObject();
                                                      answered = true;
                                                  });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        auto user = JurvanUser::fromDictionary(reply.value(QStringLiteral("user")));
        JurvanSDLibraryAccount::setToken(reply.value(QStringLiteral("token")).toString());
        JurvanSDLibraryAccount::setCurrentUser(user, false);
        return user;
    }

    // The text of the toast shown in the window now, or null.
    QString toastText()
    {
        const auto *label = qobject_cast<pf::Label *>(window().viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }

    void writeShot(const QString &name)
    {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    LocalServer server;

private:
    std::unique_ptr<pf::ImageLoader> m_loader;
};

} // namespace articletest
