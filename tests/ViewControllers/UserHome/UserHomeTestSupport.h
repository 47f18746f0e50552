#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/ArticleDetail/OpenedScreen.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/UserHome/UserHomeTableViewCell.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace userhometest {

// The row of the home showing the text, scrolled into view; null when the home has none.
inline pf::TableViewCell *rowWithText(UserHomeViewController *home, const QString &text)
{
    pf::TableView *table = home->tableView();
    for (int section = 0; section < table->numberOfSections(); ++section)
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            const pf::IndexPath path(section, row);
            table->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::None, false);
            uitest::settle();
            if (auto *cell = qobject_cast<UserHomeTableViewCell *>(table->cellForRowAtIndexPath(path));
                cell && cell->textLabel()->text() == text)
                return cell;
        }
    return nullptr;
}

// A copy of the sample portal whose counts replies say 120 new messages, 3 new orders of the
// user and 120 for the user's shops.
class BusyPortalData
{
public:
    BusyPortalData()
    {
        const QString from = LocalServer::bundledData();
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = m_folder.filePath(QDir(from).relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
        rewrite(QStringLiteral("routes/api/user/counts.json"), "\"msg\": 3", "\"msg\": 120");
        rewrite(QStringLiteral("routes/api/app/counts.json"), "\"orders\": 0", "\"orders\": 3");
        rewrite(QStringLiteral("routes/api/app/counts.json"), "\"shops\": 0", "\"shops\": \"120\"");
    }
    QString path() const { return m_folder.path(); }

private:
    void rewrite(const QString &file, const char *from, const char *to)
    {
        QFile route(m_folder.filePath(file));
        ASSERT_TRUE(route.open(QIODevice::ReadOnly));
        QByteArray text = route.readAll();
        route.close();
        ASSERT_TRUE(text.contains(from)) << file.toStdString();
        text.replace(from, to);
        ASSERT_TRUE(route.open(QIODevice::WriteOnly | QIODevice::Truncate));
        route.write(text);
    }

    QTemporaryDir m_folder;
};

// My home against the sample portal, pushed on a stack; the screens it opens by name are
// stand-ins that keep what they were given.
class UserHomePageTest : public posttest::DetailPageTest
{
protected:
    static inline const QStringList StandIns{
        QStringLiteral("JurvanNewMessagesViewController"), QStringLiteral("MessagesViewController"),
        QStringLiteral("MyIntegralViewController"), QStringLiteral("CouponNumberSortedListViewController"),
        QStringLiteral("PlacedOrderManagementViewController"), QStringLiteral("ReceivedOrderManagementViewController"),
        QStringLiteral("CreatedShopListViewController"), QStringLiteral("CouponNumberInputViewController"),
        QStringLiteral("MyMemberCardListViewController")};

    UserHomePageTest()
    {
        for (const QString &name : StandIns)
            registrations.registerClass(name, [this, name](const ScreenRequest &) {
                auto screen = std::make_unique<OpenedScreen>();
                screen->setObjectName(name);
                opened.append(screen.get());
                return screen;
            });
        auto &settings = WelmAppInfoManager::defaultManager();
        m_orderFunction = settings.settings().supportOrderFunction;
        m_naviStyle = settings.naviStyle();
        m_multiRegion = settings.supportMultiRegion();
    }
    ~UserHomePageTest() override
    {
        auto &settings = WelmAppInfoManager::defaultManager();
        settings.settings().supportOrderFunction = m_orderFunction;
        settings.setNaviStyle(m_naviStyle);
        settings.setSupportMultiRegion(m_multiRegion);
        JurvanAppStatus::sharedInstance().personalColumns.clear();
        JurvanAppStatus::sharedInstance().hasForum = false;
    }

    // The home as the drawer makes it by name; waits for its three counts unless told not to.
    UserHomeViewController *openHome(bool wait = true)
    {
        auto made = ScreenByName::make(QStringLiteral("UserHomeViewController"));
        made->setTitle(QStringLiteral("个人中心"));
        auto *home = push(qobject_cast<UserHomeViewController *>(made.release()));
        if (wait)
            EXPECT_TRUE(waitUntil([home] { return !home->isRefreshing() && home->userScore(); }));
        uitest::settle();
        return home;
    }
    int requestsTo(const char *path) { return int(server.requests().to(QString::fromLatin1(path)).size()); }
    QStringList openedNames() const
    {
        QStringList names;
        for (const auto &screen : opened)
            if (screen)
                names.append(screen->objectName());
        return names;
    }

    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedScreen>> opened;

private:
    bool m_orderFunction = false;
    qint32 m_naviStyle = 0;
    bool m_multiRegion = false;
};

// The same on the busy copy of the portal.
class BusyUserHomeTest : public UserHomePageTest
{
protected:
    BusyUserHomeTest()
    {
        JurvanHttpClient::setAPIHost(busyServer.host());
        WelmAppHostInfo::info().setMainHost(busyServer.host());
        WelmAppHostInfo::info().setImageHost(busyServer.host());
        ContentHost::setName(busyServer.host());
    }
    ~BusyUserHomeTest() override { JurvanHttpClient::sharedClient().clearConnectionCache(); }

    BusyPortalData busyData;
    LocalServer busyServer{busyData.path()};
};

} // namespace userhometest
