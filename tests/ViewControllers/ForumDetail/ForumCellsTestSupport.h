#pragma once

#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "support/LocalServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace forumtest {

// A floor as the server's "article/cmt" gives one, with the fields the cells read.
inline std::shared_ptr<JurvanAudioComment> floorOf(const QString &id, const QString &name, const QString &text,
                                                   const QStringList &images = {})
{
    auto made = std::make_shared<JurvanAudioComment>();
    made->commentId = id;
    made->commentUserId = QStringLiteral("u") + id;
    made->commentUserName = name;
    made->commentUserImage = QStringLiteral("avatar.80.80.0.") + id;
    made->commentText = text;
    if (!images.isEmpty())
        made->images = images;
    made->floor = id.toInt();
    made->userLevel = 4;
    made->createTimeInterval = 1717200000;
    made->commentUserRegionName = QStringLiteral("云溪县");
    return made;
}

// The forum page's world: our resources and the blue theme, a shown 320 × 568 window with a
// plain root view, the facade and the image host on a local sample server, and a fixed clock
// for the time texts.
class ForumCellsTest : public frametest::FrameTest
{
protected:
    ForumCellsTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("forum-cells-images"));
        loader = std::make_unique<pf::ImageLoader>(settings);
        pf::ImageLoader::setShared(loader.get());
        pf::Clock::setFixedTime(QDateTime::fromSecsSinceEpoch(1717203600));
        root = new pf::View(pf::Screen::main().bounds(), &window());
        root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("l")));
        uitest::show(window());
    }
    ~ForumCellsTest() override
    {
        pf::Clock::useSystemTime();
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        JurvanHttpClient::sharedClient().clearConnectionCache();
        pf::ImageLoader::setShared(nullptr);
        loader.reset(); // its connections close before the server stops
        WelmClientContext::install(nullptr);
    }

    // The post page's bar at the top, with its back button.
    JVNavigationBar *pageBar()
    {
        auto *bar = new JVNavigationBar(QRectF(0, 0, 320, 64), root);
        bar->setTitle(QStringLiteral("查看帖子"));
        bar->setLeftButton(JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back));
        return bar;
    }

    // Draws the window to build/tests/screenshots/<name>.png and answers the picture.
    QImage writeShot(const QString &name)
    {
        EXPECT_TRUE(uitest::waitForRest(&window()));
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), path));
        const QImage shot(path);
        EXPECT_EQ(shot.size(), QSize(640, 1136));
        return shot;
    }

    LocalServer server;
    std::unique_ptr<pf::ImageLoader> loader;
    pf::View *root = nullptr;
};

} // namespace forumtest
