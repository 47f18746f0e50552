#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/ArticleDetail/OpenedScreen.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/UserHome/UserHomeTableViewCell.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

#include <utility>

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

// My home against the sample portal, pushed on a stack; the screens it opens by name are
// stand-ins that keep what they were given. The sample accounts differ in their counts: "aming"
// 3 new messages, 2 new orders and "120" for the shops; "xiaoyu" nothing new and a refused
// sign-in; "chake" 5 messages; "xiaobian" 120 messages and orders "新".
class UserHomePageTest : public posttest::DetailPageTest
{
protected:
    static inline const QStringList StandIns{
        QStringLiteral("JurvanNewMessagesViewController"), QStringLiteral("MessagesViewController"),
        QStringLiteral("MyIntegralViewController"), QStringLiteral("CouponNumberSortedListViewController"),
        QStringLiteral("PlacedOrderManagementViewController"), QStringLiteral("ReceivedOrderManagementViewController"),
        QStringLiteral("CreatedShopListViewController"), QStringLiteral("CouponNumberInputViewController"),
        QStringLiteral("MyMemberCardListViewController"), QStringLiteral("SearchArticlesViewController"),
        QStringLiteral("SettingsViewController")};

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
        // The columns an earlier test loaded may have left a forum or personal columns behind.
        auto &status = JurvanAppStatus::sharedInstance();
        m_hadForum = std::exchange(status.hasForum, false);
        m_personalColumns = std::exchange(status.personalColumns, {});
    }
    ~UserHomePageTest() override
    {
        auto &settings = WelmAppInfoManager::defaultManager();
        settings.settings().supportOrderFunction = m_orderFunction;
        settings.setNaviStyle(m_naviStyle);
        settings.setSupportMultiRegion(m_multiRegion);
        JurvanAppStatus::sharedInstance().personalColumns = m_personalColumns;
        JurvanAppStatus::sharedInstance().hasForum = m_hadForum;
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
    // The name the screen on top of the stack was made by.
    QString topName() const
    {
        pf::ViewController *top = stack()->topViewController();
        return top ? top->objectName() : QString();
    }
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
    bool m_hadForum = false;
    JurvanAppStatus::ClipList m_personalColumns;
};

} // namespace userhometest
