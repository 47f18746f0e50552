/*
 * Puts a feed-style board on screen for tests and reads back what it lists. show() gives the board
 * its column before making it the root of a navigation stack, then waits for the first page unless
 * told not to. The static helpers turn the board's records into article ids and an article id into
 * a table position, so that tests can name posts instead of rows.
 */
#pragma once

#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewRenderer.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Forum/FeedForumBoard/JurvanFeedForumViewController.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLoader.h"

#include <QCoreApplication>
#include <QDir>

namespace boardtest {

// The feed-style board of a column from the sample server, as the root of a shown stack.
class FeedForumBoardTest : public feedtest::FeedScreenTest
{
protected:
    static inline const QString kItemsPath = QStringLiteral("/api/clip/items");

    JurvanFeedForumViewController *show(const std::shared_ptr<JurvanClip> &clip, bool waitForPage = true)
    {
        auto *board = new JurvanFeedForumViewController;
        board->setClip(clip);
        showRoot(new JurvanNavigationController(board));
        // Passing false lets a test act while the first request is still running.
        if (waitForPage)
            settleAfterFirstPage(board);
        return board;
    }
    void settleAfterFirstPage(JurvanFeedForumViewController *board)
    {
        // The loader is waited for first: a window can be at rest while its page is still on the
        // way.
        EXPECT_TRUE(waitUntil([board] { return !board->loader()->isRefreshing(); }));
        EXPECT_TRUE(uitest::waitForRest(&window()));
    }
    static QStringList ids(const QList<std::shared_ptr<JurvanArticle>> &records)
    {
        QStringList list;
        for (const auto &article : records)
            list.append(article->articleId);
        return list;
    }
    // Section 1 holds the common posts in list order, so the index in common() is the row. A
    // pinned post, a headline or an unknown id gives a default index path.
    static pf::IndexPath rowOf(JurvanFeedForumViewController *board, const QString &articleId)
    {
        const auto &common = board->lists().common();
        for (int row = 0; row < common.size(); ++row) {
            if (common.at(row)->articleId == articleId)
                return pf::IndexPath(1, row);
        }
        return pf::IndexPath();
    }
    void writeShot(const QString &name)
    {
        uitest::settle();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("%1.png").arg(name))));
    }
};

} // namespace boardtest
