#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/Model/JurvanPost.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/ArticleDetail/OpenedScreen.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Forum/ForumCell.h"
#include "ViewControllers/Forum/ForumViewController.h"
#include "ViewControllers/Forum/OtherUserForumViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

namespace forumlisttest {

// The forum's lists against the sample portal, pushed on a stack; the screens of other areas
// they open are stand-ins that keep what they were given.
class ForumListTest : public posttest::DetailPageTest
{
protected:
    ForumListTest()
    {
        for (const QString &name : {QStringLiteral("OtherUserHomeViewController"), QStringLiteral("MessagesViewController")})
            registrations.registerClass(name, [this](const ScreenRequest &) {
                auto screen = std::make_unique<OpenedScreen>();
                // The caller gets the ownership and the list keeps only a QPointer, which turns
                // null once the screen is deleted. The entry itself stays, so opened.size() counts
                // openings, not screens still alive.
                opened.append(screen.get());
                return screen;
            });
    }

    static bool settled(const ForumPostsViewController *screen)
    {
        // Both must be over: the list may have its answer while the screen is still ending its
        // refresh.
        return !screen->list()->isLoading() && !screen->isRefreshing();
    }
    // The board as the drawer opens it, titled with the column's name.
    ForumViewController *openBoard(bool wait = true)
    {
        auto made = ScreenByName::make(QStringLiteral("ForumViewController"));
        made->setTitle(QStringLiteral("云溪论坛"));
        auto *board = push(qobject_cast<ForumViewController *>(made.release()));
        if (wait)
            EXPECT_TRUE(waitUntil([board] { return settled(board); }));
        return board;
    }
    OtherUserForumViewController *openUser(const QString &userId, bool wait = true)
    {
        auto made = ScreenByName::make(QStringLiteral("OtherUserForumViewController"));
        // The user id is set by property name before the push, so the screen has it when it first
        // loads.
        ScreenByName::set(made.get(), "userID", userId);
        made->setTitle(QStringLiteral("我的发帖"));
        auto *posts = push(qobject_cast<OtherUserForumViewController *>(made.release()));
        if (wait)
            EXPECT_TRUE(waitUntil([posts] { return settled(posts); }));
        return posts;
    }
    // The menu opened by its title and the row chosen.
    static void choose(ForumViewController *board, int row)
    {
        board->navigationBar()->centerButtonTapped();
        board->navigationCenterButtonTapped();
        JVSDDropDownSheet *sheet = board->dropDownSheet();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // old mode.
        ASSERT_TRUE(sheet && sheet->isVisible());
        sheet->tableViewDidSelectRowAtIndexPath(sheet->tableView(), pf::IndexPath(0, row));
    }
    static ForumCell *cellAt(const ForumPostsViewController *screen, int row)
    {
        // Null when the row has no cell at the moment or its cell is of another class, as for a
        // blocked user. Scroll a distant row into view first.
        return qobject_cast<ForumCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }
    static void send(const QString &name, QObject *cell, const QVariantMap &userInfo = {})
    {
        pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue<QObject *>(cell), userInfo);
    }
    static QStringList ids(const ForumPostsViewController *screen)
    {
        QStringList ids;
        // Rows that hold a user are skipped, so a block list gives an empty result.
        for (int row = 0; row < screen->list()->count(); ++row)
            if (auto post = screen->list()->postAt(row))
                ids.append(post->postId);
        return ids;
    }

    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedScreen>> opened;
};

} // namespace forumlisttest
