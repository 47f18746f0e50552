/*
 * Runs the actions a reader can take on a forum post and its floors: like, report, close a trade,
 * delete, block and copy. An action usually shows a toast at once, sends a request and, when the
 * reply comes, changes the page or says that it failed. The tests follow that path through the
 * toast text, the requests recorded by the server and the notifications the fixture gathers. The
 * signed-in account decides what the server accepts, so it is set before the action. Slow or held
 * replies open a gap in which a second tap or a reload can happen.
 */
#include "ViewControllers/ForumDetail/ForumDetailTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleRules.h"
#include "sample/ReplyHold.h"

#include <QPointer>

namespace {

using sample::Fault;
using Page = ForumArticleDetailViewController;

class ForumArticlePageActionsTest : public forumtest::ForumPageTest
{
protected:
    ForumArticlePageActionsTest()
    {
        // One observer listens to four notifications. The name is captured by value because the
        // loop variable is gone by the time a notification arrives.
        for (const QString &name : {Page::DidCommentArticleNotification, Page::DidDeleteArticleNotification,
                                    Page::DidBlockUserNotification, Page::DidChangeTradeStateNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [this, name](const pf::Notification &n) {
                // Name and object are appended together, so the same index in both lists belongs
                // to one notification.
                posted.append(name);
                objects.append(n.object());
            });
    }
    // The callbacks write to this fixture's lists, so they are taken off before the lists are
    // destroyed.
    ~ForumArticlePageActionsTest() override { pf::NotificationCenter::defaultCenter().removeObserver(&observer); }

    Page *openLoaded(const QString &postId, bool trade = false)
    {
        auto *page = open(boardPost(postId), trade);
        EXPECT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
        return page;
    }
    // Delays one reply without spoiling it; later requests are answered at normal speed.
    static Fault slowly(int milliseconds)
    {
        Fault fault = Fault::of(Fault::Kind::None);
        fault.delay = std::chrono::milliseconds(milliseconds);
        fault.times = 1;
        return fault;
    }

    QObject observer;
    QStringList posted;
    QVariantList objects;
};

TEST_F(ForumArticlePageActionsTest, ALikeShowsAtOnceAndARefusalPutsItBack)
{
    signIn(QStringLiteral("xiaoyu"));
    auto *locked = openLoaded(QStringLiteral("3302"));
    // Holds the post itself, so the checks see the changes the action makes to it.
    const auto post = locked->article();
    const qint64 likes = post->likesCount;
    // The server refuses likes on this post. Delaying the refusal by 300 ms leaves time to see the
    // like that is shown before the answer.
    server.faults().inject("/api/article/like", slowly(300));
    locked->actions()->likeArticle();
    EXPECT_EQ(post->userOpinion, 1);
    EXPECT_EQ(post->likesCount, likes + 1);
    EXPECT_EQ(toastText(), QStringLiteral("您已喜欢了该文章！"));
    locked->actions()->likeArticle();
    EXPECT_EQ(post->userOpinion, 1) << "a tap waits while the like is on its way";
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("操作失败，请稍后重试"); }));
    // The refusal undoes both the opinion and the count, so likes + 1 returns to likes.
    EXPECT_EQ(post->userOpinion, 0);
    EXPECT_EQ(post->likesCount, likes);
    // One request in all: the second tap was dropped, not queued.
    EXPECT_EQ(server.requests().to("/api/article/like").size(), 1);

    auto *open = openLoaded(QStringLiteral("3305"));
    // This is 2^32 − 1, what −1 becomes in an unsigned 32-bit field. It is counted as 0, so the
    // like gives 1 and not 4294967296.
    open->article()->likesCount = 4294967295LL;
    open->actions()->likeArticle();
    EXPECT_EQ(open->article()->likesCount, 1) << "the unsigned sentinel reads 0";
    // The like must be finished before the next tap, which would otherwise be ignored as in the
    // first half.
    ASSERT_TRUE(waitUntil([&] { return !open->actions()->isPending(ForumArticlePageActions::Pending::Like); }));
    EXPECT_EQ(open->article()->userOpinion, 1);
    open->actions()->likeArticle();
    EXPECT_EQ(toastText(), QStringLiteral("您已取消喜欢该文章！"));
    EXPECT_EQ(open->article()->likesCount, 0);
}

TEST_F(ForumArticlePageActionsTest, AReportSaysDoneOnlyWhenTheServerTookIt)
{
    // The fault is optional: without one the sample server decides by the post, taking the report
    // on 3305 and refusing the one on 3302. A refusal and a server error show the same text.
    struct Case { const char *post; std::optional<Fault::Kind> fault; QString shown; };
    const Case cases[] = {
        {"3305", std::nullopt, QStringLiteral("举报成功")},
        {"3302", std::nullopt, QStringLiteral("操作失败，请稍后重试")},
        {"3305", Fault::Kind::ServerError, QStringLiteral("操作失败，请稍后重试")},
    };
    for (const Case &c : cases) {
        auto *page = openLoaded(QString::fromLatin1(c.post));
        if (c.fault)
            server.faults().inject("/api/user/inform", Fault::of(*c.fault));
        page->actions()->informArticle();
        EXPECT_EQ(toastText(), QStringLiteral("努力举报中…"));
        ASSERT_TRUE(waitUntil([&] { return toastText() == c.shown; })) << c.post;
        // Removes the injected fault so that it cannot reach the requests of a later case.
        server.faults().clearAll();
    }
}

TEST_F(ForumArticlePageActionsTest, ATradeChangesOnlyWithItsOwnPostBack)
{
    auto *page = openLoaded(QStringLiteral("3311"), true);
    // Kept to tell whether the page still holds the same record or was given a new one.
    const auto before = page->article();
    page->actions()->changeTransactionSate();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("终止交易失败，请稍候重试"); }))
        << "signed out: refused";
    EXPECT_EQ(page->article(), before);
    EXPECT_FALSE(before->closed);

    signIn(QStringLiteral("aming"));
    page->actions()->changeTransactionSate();
    // Tapped twice in a row. With the refused request from before, the server must have seen two
    // in all and not three.
    page->actions()->changeTransactionSate();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("已关闭交易"); }));
    EXPECT_EQ(server.requests().to("/api/article/trade").size(), 2) << "the second tap waited";
    // Success puts the post from the reply in place of the old one, so code that needs the current
    // state must ask the page again and not keep the earlier pointer.
    EXPECT_NE(page->article(), before);
    EXPECT_TRUE(page->article()->closed);
    EXPECT_EQ(page->article()->articleId, QStringLiteral("3311"));
    // A single entry: the refused attempt earlier posted nothing.
    ASSERT_EQ(posted, QStringList{Page::DidChangeTradeStateNotification});
    EXPECT_EQ(objects.first().value<pf::CodingPtr>(), page->article());

    auto *others = openLoaded(QStringLiteral("3312"), true);
    // This post is somebody else's and already closed, so the action asks to reopen it, is
    // refused, and leaves it closed.
    others->actions()->changeTransactionSate();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("恢复交易失败，请稍候重试"); }));
    EXPECT_TRUE(others->article()->closed);
}

TEST_F(ForumArticlePageActionsTest, ADeletedFloorIsFoundAgainWhereverItStandsWhenTheReplyComes)
{
    signIn(QStringLiteral("xiaobian"));
    auto *page = openLoaded(QStringLiteral("3305"));
    const qint64 count = page->article()->commentsCount;
    const auto floor = page->floors().comments().at(3);
    // Holds back the reply to the delete, so the list can be reloaded while the delete is still
    // open.
    sample::ReplyHold deleting(server, QStringLiteral("/api/user/removeComment"));
    page->actions()->deleteComment(floor);
    EXPECT_EQ(toastText(), QStringLiteral("正在删除…"));
    // Switching the order and back loads the list twice. It ends in the first order but with new
    // records, so neither the old row number nor the old pointer can be relied on.
    page->setDescendSortComment(true);
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    page->setDescendSortComment(false);
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    // The old record is still found at row 3 although the list holds a different object there, so
    // the match does not depend on the pointer.
    ASSERT_EQ(page->floors().rowOf(floor), 3);
    EXPECT_NE(page->floors().comments().at(3), floor) << "the page loaded since holds its own record";

    deleting.release();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("删除成功"); }));
    EXPECT_EQ(page->floors().rowOf(floor), -1);
    // The page held 20 floors, and one less leaves 19 rows.
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 19);
    EXPECT_EQ(page->article()->commentsCount, count - 1);
    EXPECT_EQ(posted, QStringList{Page::DidCommentArticleNotification});
    page->setDescendSortComment(false);
}

TEST_F(ForumArticlePageActionsTest, ARefusedOrLostFloorDeleteSaysSoAndCountsStayAtZero)
{
    signIn(QStringLiteral("aming"));
    auto *page = openLoaded(QStringLiteral("3305"));
    const auto floor = page->floors().comments().first();
    page->actions()->deleteComment(floor);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("评论不存在或无权删除"); }));
    // The refused floor stays in its place; a floor is not taken out of the list before the server
    // agrees.
    EXPECT_EQ(page->floors().rowOf(floor), 0);

    // A floor that is not in this page's list. The action fails on the spot, without asking the
    // server.
    auto stranger = JurvanAudioComment::fromDictionary(QJsonObject{{"id", 123456}, {"text", "x"}});
    const qsizetype before = server.requests().to("/api/user/removeComment").size();
    page->actions()->deleteComment(stranger);
    EXPECT_EQ(toastText(), QStringLiteral("删除失败"));
    EXPECT_EQ(server.requests().to("/api/user/removeComment").size(), before) << "nothing is sent for it";

    signIn(QStringLiteral("xiaobian"));
    // With the count already at 0, an accepted delete must leave it there and not take it to −1.
    page->article()->commentsCount = 0;
    page->actions()->deleteComment(floor);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("删除成功"); }));
    EXPECT_EQ(page->article()->commentsCount, 0);
}

TEST_F(ForumArticlePageActionsTest, ABlockWithoutAnAuthorIdFailsAtOnceAndAnAcceptedOneLeaves)
{
    signIn(QStringLiteral("aming"));
    auto *page = openLoaded(QStringLiteral("3305"));
    // The text "(null)" is treated as no id at all, so the block fails before a request is made,
    // as the missing request below confirms.
    page->article()->creator->userId = QStringLiteral("(null)");
    page->actions()->blockAuthor();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("屏蔽失败，请重试"); }));
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(topClassName(), QStringLiteral("ForumArticleDetailViewController"));
    EXPECT_FALSE(server.requests().lastTo("/api/contrib/block"));

    QPointer<Page> blocking = openLoaded(QStringLiteral("3301"));
    blocking->actions()->blockAuthor();
    EXPECT_EQ(toastText(), QStringLiteral("正在屏蔽…"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("屏蔽成功"); }));
    EXPECT_EQ(posted, QStringList{Page::DidBlockUserNotification});
    EXPECT_EQ(objects.first().value<QObject *>(), blocking.data());
    // Three controllers were stacked: the root and two post pages. Both pages have the same class
    // name, so the size of 2 is what shows that the blocking page left.
    ASSERT_TRUE(waitUntil([&] { return topClassName() == QStringLiteral("ForumArticleDetailViewController") && stack()->viewControllers().size() == 2; }));
}

TEST_F(ForumArticlePageActionsTest, ADeletedPostLeavesThePageAfterItsNotice)
{
    signIn(QStringLiteral("aming"));
    auto *others = openLoaded(QStringLiteral("3305"));
    others->actions()->deleteArticleConfirmed();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("帖子不存在或无权删除"); }));
    EXPECT_TRUE(posted.isEmpty());
    // The delete names the post by its item id, 13305, which differs from the article id 3305 used
    // to open it.
    EXPECT_EQ(server.requests().lastTo("/api/user/removeItem")->param("itemId"), QStringLiteral("13305"));

    QPointer<Page> own = openLoaded(QStringLiteral("3311"), true);
    // Measured with the page on the stack, to tell the moment after the notice, when it is still
    // there, from the later pop.
    const int depth = int(stack()->viewControllers().size());
    own->actions()->deleteArticleConfirmed();
    // The notification comes as soon as the delete is accepted, ahead of the pop, so listeners
    // hear of it while the page still exists.
    ASSERT_TRUE(waitUntil([&] { return posted == QStringList{Page::DidDeleteArticleNotification}; }));
    EXPECT_EQ(toastText(), QStringLiteral("删除成功"));
    EXPECT_EQ(int(stack()->viewControllers().size()), depth) << "the page stays a moment after its notice";
    ASSERT_TRUE(waitUntil([&] { return int(stack()->viewControllers().size()) == depth - 1; }));
}

// Voice floors offer no copy; the reader's own floors (and every floor, for an administrator)
// offer delete, the others report.
TEST_F(ForumArticlePageActionsTest, AFloorsMenuByRoleAndKind)
{
    signIn(QStringLiteral("xiaoyu"));
    auto *page = openLoaded(QStringLiteral("3301"));
    std::shared_ptr<JurvanAudioComment> voice, text;
    for (const auto &floor : page->floors().comments()) {
        // Picks the first voice floor and the first text floor that is not by user 2002, as the
        // menu expected below is the one for somebody else's floor.
        if (floor->isAudio && !voice)
            voice = floor;
        if (!floor->isAudio && floor->commentUserId != QStringLiteral("2002") && !text)
            text = floor;
    }
    ASSERT_TRUE(voice && text);
    page->actions()->showFloorMenu(text);
    EXPECT_EQ(titlesOf(page->actions()->floorMenu()),
              (QStringList{QStringLiteral("举报"), QStringLiteral("复制评论"), QStringLiteral("取消")}));
    page->actions()->showFloorMenu(voice);
    EXPECT_FALSE(titlesOf(page->actions()->floorMenu()).contains(QStringLiteral("复制评论")));

    // The account changes while the page stays open, and the same floor now offers delete: the
    // role is read when the menu is shown, not when the page opens.
    signIn(QStringLiteral("xiaobian"));
    page->actions()->showFloorMenu(text);
    EXPECT_TRUE(titlesOf(page->actions()->floorMenu()).contains(QStringLiteral("删除")));
    // Closes the menu through its cancel button and without animation, so no action runs and no
    // sheet stays open past the test.
    page->actions()->floorMenu()->dismissWithClickedButtonIndex(page->actions()->floorMenu()->cancelButtonIndex(), false);
}

TEST_F(ForumArticlePageActionsTest, AFloorIsCopiedAndItsReportSaysWhetherItWasTaken)
{
    auto *page = openLoaded(QStringLiteral("3302"));
    std::shared_ptr<JurvanAudioComment> refused, taken;
    // Sorts the floors into the one whose report the server refuses, 61101, and any other; with
    // several others the last one wins.
    for (const auto &floor : page->floors().comments())
        (floor->commentId == QStringLiteral("61101") ? refused : taken) = floor;
    ASSERT_TRUE(refused && taken);
    page->actions()->copyComment(refused);
    EXPECT_EQ(pf::Pasteboard::general().string(), refused->commentText);
    EXPECT_EQ(toastText(), QStringLiteral("复制成功"));

    // The progress text is the same as for a post, but the outcome has its own wording for floors.
    page->actions()->informComment(refused);
    EXPECT_EQ(toastText(), QStringLiteral("努力举报中…"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("举报失败，请重试～"); }));
    // The report goes to the same address as one for a post, and the type 2 is sent when the
    // target is a floor.
    EXPECT_EQ(server.requests().lastTo("/api/user/inform")->param("type"), QStringLiteral("2"));
    page->actions()->informComment(taken);
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("成功举报，感谢您的支持！"); }));
}

} // namespace
