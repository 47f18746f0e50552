/*
 * Drives ForumPostList without any screen, against the sample server of the article test fixture.
 * The list reports answered pages through its page handler; the fixture collects them in `pages`,
 * and load() starts a fetch and waits for that collection to grow. The tests then compare the
 * rows, the cursor and the recorded requests. The mode has to be set before the fetch, since it
 * decides which path is asked.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/Forum/ForumPostList.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Kind = ForumListMode::Kind;

class ForumPostListTest : public articletest::ArticleScreenTest
{
protected:
    ForumPostListTest()
    {
        list.setPageHandler([this](const ForumPostList::Page &page) { pages.append(page); });
    }

    // Waits for the next answered page.
    ForumPostList::Page load(const std::function<void()> &start)
    {
        // The count is taken before start() runs, so an answer given within start() itself is
        // noticed too. An answer that fails is also a page; callers check `failed`.
        const qsizetype before = pages.size();
        start();
        EXPECT_TRUE(waitUntil([&] { return pages.size() > before; }));
        return pages.isEmpty() ? ForumPostList::Page() : pages.last();
    }
    QStringList ids() const
    {
        QStringList ids;
        for (int row = 0; row < list.count(); ++row) {
            // A row holds a post or, in the block list, a user. Taking whichever is there lets one
            // helper serve the modes compared here.
            if (auto post = list.postAt(row))
                ids.append(post->postId);
            else if (auto user = list.userAt(row))
                ids.append(user->userId);
        }
        return ids;
    }

    ForumPostList list;
    QList<ForumPostList::Page> pages;
};

TEST_F(ForumPostListTest, EachModeAsksForItsOwnList)
{
    signIn(QStringLiteral("aming"));
    struct Case
    {
        ForumListMode mode;
        QString path;
        sample::RecordedRequest::Pairs query;
    };
    const Case cases[] = {
        {ForumListMode::posts(0, 1), "/api/contrib/list", {{"type", "0"}, {"filter", "1"}}},
        {ForumListMode::posts(2, 0), "/api/contrib/list", {{"type", "2"}, {"filter", "0"}}},
        {ForumListMode::posts(0, 2), "/api/contrib/list", {{"type", "0"}, {"filter", "2"}}},
        {{Kind::ByMe, 0, 2, {}}, "/api/contrib/byme", {{"offset", ""}}},
        {{Kind::BlockList, 0, 2, {}}, "/api/contrib/listBlock", {{"offset", ""}}},
        {ForumListMode::byUser("2003"), "/api/contrib/byUser", {{"userId", "2003"}, {"offset", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Three of the cases share /api/contrib/list, so a request left from the case before would
        // satisfy lastTo() even if this one sent nothing.
        server.requests().clear();
        list.setMode(c.mode);
        EXPECT_FALSE(load([this] { list.fetchFirstPage(); }).failed);
        const auto sent = server.requests().lastTo(c.path);
        ASSERT_TRUE(sent);
        for (const auto &[name, value] : c.query)
            EXPECT_EQ(sent->param(name), value) << name.toStdString();
    }
}

TEST_F(ForumPostListTest, NextPagesAppendUntilTheCursorEnds)
{
    const auto first = load([this] { list.fetchFirstPage(); });
    ASSERT_FALSE(first.failed);
    ASSERT_FALSE(first.ended);
    EXPECT_FALSE(first.remind) << "a guest has no activity of his own";
    const QStringList firstIds = ids();
    ASSERT_FALSE(firstIds.isEmpty());

    // Every turn waits for its page before isNoMore() is read again; a failed page leaves the test
    // instead of repeating the same request.
    while (!list.isNoMore())
        ASSERT_FALSE(load([this] { list.fetchMore(); }).failed);
    EXPECT_TRUE(pages.last().ended);
    const QStringList all = ids();
    EXPECT_EQ(all.mid(0, firstIds.size()), firstIds);
    EXPECT_GT(all.size(), firstIds.size());
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << "no page twice";

    server.requests().clear();
    // load() can't be used here: it waits for a new page, and past the end no request goes out to
    // bring one.
    list.fetchMore();
    EXPECT_FALSE(list.isLoading()) << "nothing is left to ask for";

    load([this] { list.fetchFirstPage(); });
    EXPECT_EQ(ids(), firstIds) << "a first page replaces the rows";
    EXPECT_FALSE(list.isNoMore());
}

TEST_F(ForumPostListTest, AFailedPageKeepsRowsAndCursor)
{
    load([this] { list.fetchFirstPage(); });
    const QStringList shown = ids();
    const QString next = list.next();

    server.faults().inject("/api/contrib/list", sample::Fault::of(sample::Fault::Kind::ServerError));
    EXPECT_TRUE(load([this] { list.fetchMore(); }).failed);
    // The fault has no limit and meets both requests. The first page matters most: on success it
    // replaces the rows, so they may be dropped only once its answer is good.
    EXPECT_TRUE(load([this] { list.fetchFirstPage(); }).failed);
    EXPECT_EQ(ids(), shown);
    EXPECT_EQ(list.next(), next);
}

// A menu choice made while the first page of another list loads: the running request is
// cancelled and whatever it answers never reaches the rows.
TEST_F(ForumPostListTest, ANewModeCancelsTheRunningPageAndDropsItsReply)
{
    server.faults().inject("/api/contrib/list", sample::Fault::delayed(300ms).limitedTo(1));
    // The user's page is slower than the board's, 900 ms against 300 ms. A board reply that got
    // through would arrive first, end the wait in load() and leave the wrong ids in the rows.
    server.faults().inject("/api/contrib/byUser", sample::Fault::delayed(900ms).limitedTo(1));
    list.fetchFirstPage();
    ASSERT_TRUE(list.isLoadingFirstPage());

    list.setMode(ForumListMode::byUser("2001"));
    const auto page = load([this] { list.fetchFirstPage(); });

    EXPECT_EQ(pages.size(), 1) << "the board's reply was dropped";
    EXPECT_FALSE(page.failed);
    EXPECT_EQ(ids(), (QStringList{"5004", "5013"}));
    EXPECT_FALSE(page.remind) << "one user's posts carry no reminder";
}

TEST_F(ForumPostListTest, TheBlockListHoldsUsersAndARemovedPostLeavesItsRow)
{
    signIn(QStringLiteral("xiaoyu"));
    list.setMode({Kind::BlockList, 0, 0, {}});
    EXPECT_TRUE(load([this] { list.fetchFirstPage(); }).empty) << "xiaoyu blocked nobody";

    signIn(QStringLiteral("aming"));
    EXPECT_FALSE(load([this] { list.fetchFirstPage(); }).empty);
    ASSERT_TRUE(list.userAt(0));
    EXPECT_FALSE(list.postAt(0));
    EXPECT_EQ(list.userAt(0)->userId, QStringLiteral("2006"));

    list.setMode(ForumListMode::byUser("2001"));
    load([this] { list.fetchFirstPage(); });
    const auto post = list.postAt(1);
    ASSERT_TRUE(post);
    EXPECT_FALSE(list.userAt(1));
    // The result is the row the post had, here 1, so that a table can delete that row; -1 means
    // the post was no longer listed.
    EXPECT_EQ(list.removePost(post), 1);
    EXPECT_EQ(list.removePost(post), -1);
    EXPECT_EQ(ids(), QStringList{"5004"});
}

} // namespace
