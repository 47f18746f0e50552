/*
 * Drives the forum post page against a local sample server and checks how it loads, sorts, extends
 * and protects its list of floors. Tests open a page, wait for the first page of floors to end,
 * act on the page, and then compare its list with the requests the server recorded. Replies are
 * held, delayed or spoiled at the server to put events in a chosen order, such as a reply arriving
 * after its page has gone. The sort order is kept per post in the user defaults, so the fixture
 * clears it after each test. Routing, reply buttons and the advertising banner are covered on the
 * same page.
 */
#include "ViewControllers/ForumDetail/ForumDetailTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleRules.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleTableHeaderView.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Vendors/AdNetwork/AdNetwork.h"
#include "Vendors/AdNetwork/AdNetworkStandIn.h"
#include "sample/ReplyHold.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleView.h"

#include <QPointer>

namespace {

using forumtest::ForumPageTest;
using sample::Fault;
using Page = ForumArticleDetailViewController;

class ForumArticleDetailTest : public ForumPageTest
{
protected:
    // The stored order outlives the page and the test. Left behind, it would make a later test of
    // the same post start newest first and fail its checks on order.
    ~ForumArticleDetailTest() override
    {
        for (const char *id : {"3301", "3305"})
            pf::UserDefaults::standardUserDefaults().removeObjectForKey(ForumFloorsPaging::descendKey(QString::fromLatin1(id)));
    }

    std::optional<sample::RecordedRequest> lastFloorsRequest() { return server.requests().lastTo("/api/article/cmt"); }
    // Counts the floor requests so far, so a test can compare before and after an action and prove
    // that exactly one was sent.
    qsizetype floorRequests() { return server.requests().to("/api/article/cmt").size(); }
};

std::shared_ptr<JurvanClip> column(const QString &clipId, qint32 layout)
{
    auto clip = std::make_shared<JurvanClip>();
    clip->clipId = clipId;
    clip->layout = layout;
    return clip;
}

TEST_F(ForumArticleDetailTest, TheRoutingOpensItForPostsOfForumColumnsWithTheTradeFlag)
{
    // Two columns that differ in layout: a post in column 41 (layout 128) must open without the
    // trade flag, one in column 42 (layout 256) with it.
    const QList<JurvanArticleUIViewController::ColumnList> columns{{column("41", 128), column("42", 256)}};
    for (auto [clipId, trade] : {std::pair{"41", false}, std::pair{"42", true}}) {
        auto article = post(QStringLiteral("5009"), QStringLiteral("2009"));
        article->clipId = QString::fromLatin1(clipId);
        auto made = JurvanArticleUIViewController::controller(article, columns);
        // The made object keeps the ownership; this pointer just views it and is good until the
        // end of the loop pass.
        auto *page = qobject_cast<ForumArticleDetailViewController *>(made.get());
        ASSERT_TRUE(page) << clipId;
        EXPECT_EQ(page->article(), article);
        EXPECT_EQ(page->isTransactionArticle(), trade) << clipId;
        EXPECT_TRUE(page->hidesBottomBarWhenPushed());
    }
    ScreenRequest plain;
    plain.className = ForumArticleDetailViewController::ClassName;
    EXPECT_TRUE(ViewControllerRegistry::make({plain}));
    // The page can be made from its class name alone, but a request that wants it built from a
    // product id gets nothing back.
    plain.initializer = ScreenRequest::Initializer::WithProductId;
    EXPECT_FALSE(ViewControllerRegistry::make({plain}));
}

TEST_F(ForumArticleDetailTest, TheFirstPageAsksOldestFirstUnlessNewestFirstIsStoredForThePost)
{
    // The first page waits at the server, so the footer is seen while it loads however slow the machine.
    sample::ReplyHold firstPage(server, QStringLiteral("/api/article/cmt"));
    const auto article = boardPost(QStringLiteral("3301"));
    auto *page = open(article);
    EXPECT_EQ(footerText(page), QStringLiteral("回帖加载中..."));
    firstPage.release();
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    auto request = lastFloorsRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("articleId"), QStringLiteral("3301"));
    // A sort of 1 asks for the oldest floor first and 0 for the newest first, as the reload
    // further down shows.
    EXPECT_EQ(request->param("sort"), QStringLiteral("1"));
    EXPECT_EQ(request->param("type"), QStringLiteral("0"));
    // A first page starts at the end of the list that the sort picks, so it sends no floor to
    // continue from; author is sent once the author filter is on.
    EXPECT_FALSE(request->hasParam("maxId"));
    EXPECT_FALSE(request->hasParam("author"));
    const int rows = page->tableView()->numberOfRowsInSection(0);
    EXPECT_EQ(rows, page->floors().count());
    EXPECT_GT(rows, 2);
    const QString oldest = page->floors().comments().first()->commentId;

    // Changing the order stores it for the post and loads the first page again, so the list has to
    // be awaited anew before it is read.
    page->setDescendSortComment(true);
    EXPECT_TRUE(pf::UserDefaults::standardUserDefaults().boolForKey(QStringLiteral("CommentDescendSort_3301")));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    EXPECT_EQ(lastFloorsRequest()->param("sort"), QStringLiteral("0"));
    // The floor that stood first now stands last. This holds because the whole list of this post
    // fits in one page.
    EXPECT_EQ(page->floors().comments().last()->commentId, oldest);

    // A second page on the same post takes its order from the stored key, without the setter being
    // called on it.
    auto *again = open(article);
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(again); }));
    EXPECT_TRUE(again->descendSortComment());
    EXPECT_EQ(lastFloorsRequest()->param("sort"), QStringLiteral("0"));
    again->setOnlyAuthorComment(true);
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(again); }));
    EXPECT_EQ(lastFloorsRequest()->param("author"), ForumArticleRules::creatorId(*article));
    // Guards the line above: if the creator's id were empty, an empty author parameter would match
    // it and prove nothing.
    EXPECT_FALSE(ForumArticleRules::creatorId(*article).isEmpty());

    again->setDescendSortComment(false);
    EXPECT_FALSE(pf::UserDefaults::standardUserDefaults().objectForKey(QStringLiteral("CommentDescendSort_3301")).isValid())
        << "oldest first is stored as no key";
}

TEST_F(ForumArticleDetailTest, AFailedOrMalformedFirstPageOffersARetryThatLoadsIt)
{
    for (Fault::Kind kind : {Fault::Kind::ServerError, Fault::Kind::MalformedJson}) {
        Fault fault = Fault::of(kind);
        // The fault is used up by the first request, so the retry below gets a proper answer.
        fault.times = 1;
        server.faults().inject("/api/article/cmt", fault);
        auto *page = open(boardPost(QStringLiteral("3301")));
        ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
        EXPECT_EQ(footerText(page), QStringLiteral("加载失败，点击重新获取"));
        EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 0);

        // Taken before the tap, so that the retry can be told from the request that failed.
        const qsizetype before = floorRequests();
        // The post's body loads beside the floors and grows the header when it shows (and again
        // with late pictures): scroll to the end until the footer stays within the window.
        ASSERT_TRUE(waitUntil([&] { return page->articleView()->isBodyShown(); }));
        pf::View *footer = page->tableView()->tableFooterView();
        // Worked out again at each use, because the footer moves down whenever the header grows; a
        // stored point would miss it.
        const auto footerCentre = [&] { return footer->mapTo(&window(), footer->rect().center()); };
        ASSERT_TRUE(waitUntil([&] {
            page->tableView()->setContentOffset(page->tableView()->maximumContentOffset());
            uitest::settle();
            return QRectF(window().rect()).contains(footerCentre());
        }));
        uitest::Finger(window()).tap(footerCentre());
        // Both conditions are needed: the count shows that the tap sent one request, and the ended
        // state shows that its reply has been handled.
        ASSERT_TRUE(waitUntil([&] { return floorRequests() == before + 1 && firstPageEnded(page); }));
        EXPECT_GT(page->tableView()->numberOfRowsInSection(0), 0);
        stack()->popViewController(false);
        uitest::settle();
    }
}

TEST_F(ForumArticleDetailTest, NoReplyTouchesAPageThatIsGone)
{
    // Kind None leaves the reply intact and just delays it by 300 ms, long enough for the page to
    // be dismissed first.
    Fault slow = Fault::of(Fault::Kind::None);
    slow.delay = std::chrono::milliseconds(300);
    server.faults().inject("/api/article/cmt", slow);
    QPointer<ForumArticleDetailViewController> page = open(boardPost(QStringLiteral("3301")));
    page->dismiss();
    uitest::settle();
    // The guarded pointer turns null when the page is destroyed, which must happen while the reply
    // is still on its way.
    ASSERT_TRUE(waitUntil([&] { return !page; }));
    // Runs events for 500 ms, past the 300 ms delay, so the late reply arrives within the test and
    // would touch the dead page if it were still bound to it.
    processEventsFor(500);
    EXPECT_EQ(topClassName(), QStringLiteral("pf::ViewController"));
}

TEST_F(ForumArticleDetailTest, NextPagesStartAfterTheLastServerFloorAndAPostedFloorLeaves)
{
    auto *page = open(boardPost(QStringLiteral("3305")));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    ASSERT_EQ(page->floors().count(), 20);
    const QString lastServerFloor = page->floors().comments().last()->commentId;
    // A floor added on this side, with an id that is in none of the server's pages. Used as the
    // place to continue from, it would send 99999.
    auto posted = JurvanAudioComment::fromDictionary(QJsonObject{{"id", 99999}, {"text", QStringLiteral("新回帖")}});
    page->insertComment(posted);
    EXPECT_EQ(page->floors().comments().last(), posted) << "oldest first: a new floor goes last";

    page->getMoreComments();
    EXPECT_TRUE(page->paging().isFetchingMore());
    ASSERT_TRUE(waitUntil([&] { return !page->paging().isFetchingMore(); }));
    // The next page continues from the last floor the server sent, skipping the posted one that
    // now stands after it.
    EXPECT_EQ(lastFloorsRequest()->param("maxId"), lastServerFloor);
    // Twenty floors and twenty more make 40. The posted floor has been dropped, or there would be
    // 41.
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 40);
    EXPECT_EQ(page->floors().rowOf(posted), -1);
    EXPECT_EQ(page->dragFooterView()->state(), JVDragFooterView::Normal);
}

TEST_F(ForumArticleDetailTest, AFirstPageVoidsARunningNextPage)
{
    auto *page = open(boardPost(QStringLiteral("3305")));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    Fault slow = Fault::of(Fault::Kind::None);
    slow.delay = std::chrono::milliseconds(400);
    // One slow reply is set after the first page is in, so it falls to the next-page request; the
    // refresh that follows is answered without delay.
    slow.times = 1;
    server.faults().inject("/api/article/cmt", slow);
    page->getMoreComments();
    // The order matters: the refresh starts while the next page is still running, and must make
    // its reply count for nothing.
    page->refreshCommentList();
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    // Waits beyond the 400 ms delay so the outdated reply does come in. Appended, it would raise
    // the count from 20 to 40.
    processEventsFor(600);
    EXPECT_EQ(page->floors().count(), 20) << "the next page that was replaced is not appended";
    EXPECT_FALSE(page->paging().isFetchingMore());
}

TEST_F(ForumArticleDetailTest, AFirstPageWithoutFloorsEndsWithNoSpinner)
{
    auto *page = open(boardPost(QStringLiteral("3313")));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    EXPECT_EQ(page->floors().count(), 0);
    EXPECT_EQ(footerText(page), QStringLiteral("没有回帖"));
    // An empty page still counts as ended: the footer changes to its "no floors" text and the
    // spinner is removed from it.
    EXPECT_TRUE(page->tableView()->tableFooterView()->findChildren<pf::ActivityIndicator *>().isEmpty());
}

// A floor's reply button answers that floor in this page's bar, only from this page's own rows
// and only while the page is on screen.
TEST_F(ForumArticleDetailTest, ReplyButtonsOfItsOwnFloorsOnlyAndOnlyWhileShown)
{
    auto *page = open(boardPost(QStringLiteral("3301")));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page) && page->articleView()->isBodyShown(); }));
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 0), pf::TableView::ScrollPosition::Top, false);
    uitest::settle();
    CommentWithReplyTableViewCell *row = nullptr;
    for (pf::TableViewCell *cell : page->tableView()->visibleCells())
        row = row ? row : qobject_cast<CommentWithReplyTableViewCell *>(cell);
    ASSERT_TRUE(row);

    // A cell that was never in this page's table, though it sends the same tap as a real row.
    CommentWithReplyTableViewCell stranger;
    stranger.setComment(JurvanAudioComment::fromDictionary(QJsonObject{{"id", 1}, {"name", "x"}, {"text", "y"}}));
    stranger.commentMoreButtonTapped();
    EXPECT_FALSE(page->commentBar()->state().replyTarget()) << "a row of another list";

    // Covers the page with another controller. The row still exists and can send its tap, but the
    // page must ignore it.
    auto *above = push(new pf::ViewController);
    row->commentMoreButtonTapped();
    EXPECT_FALSE(page->commentBar()->state().replyTarget()) << "the page is not on screen";
    stack()->popViewController(false);
    uitest::settle();
    (void)above;

    // The same row works once the page is back on top, which shows that the two refusals came from
    // the conditions and not from a dead button.
    row->commentMoreButtonTapped();
    EXPECT_EQ(page->commentBar()->state().replyTarget(), row->comment());
}

TEST_F(ForumArticleDetailTest, APostedFloorShowsAndCountsUntilTheNextPage)
{
    auto *page = open(boardPost(QStringLiteral("3305")));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }));
    QObject observer;
    int posted = 0;
    // Counts just the notifications whose object is this page, so one sent for another page would
    // not be taken for it.
    pf::NotificationCenter::defaultCenter().addObserver(&observer, Page::DidCommentArticleNotification,
                                                        [&](const pf::Notification &n) { posted += n.object().value<QObject *>() == page; });
    const qint64 count = page->article()->commentsCount;
    auto floor = JurvanAudioComment::fromDictionary(QJsonObject{{"id", 99998}, {"text", QStringLiteral("新回帖")}});
    // Calls the bar's callback directly, as after a successful post; the floor joins the list and
    // the count rises by one without a reload.
    page->forumCommentBarDidPostComment(page->commentBar(), floor);
    EXPECT_EQ(page->floors().comments().last(), floor);
    EXPECT_EQ(page->article()->commentsCount, count + 1);
    EXPECT_EQ(posted, 1);
    pf::NotificationCenter::defaultCenter().removeObserver(&observer);
}

TEST_F(ForumArticleDetailTest, AReceivedBannerMakesTheHeader50TallerAndPushesTheBodyDown)
{
    // The settings belong to a shared manager, so the old values are kept here and put back at the
    // end, along with removing the installed network.
    auto &settings = WelmAppInfoManager::defaultManager().settings();
    const bool showAd = settings.showAd;
    const QString slot = settings.adslotId;
    settings.showAd = true;
    settings.adslotId = QStringLiteral("slot-forum");
    auto network = std::make_shared<AdNetworkStandIn>();
    // The picture is 640 × 100, twice the 320 × 50 container in both directions, so it keeps its
    // shape when scaled to fit.
    QImage picture(640, 100, QImage::Format_ARGB32);
    picture.fill(Qt::darkYellow);
    network->setCreative(QStringLiteral("slot-forum"), {AdNetworkStandIn::Creative::Outcome::Presented, picture});
    // Installed before the page is opened, so the page finds this network when it asks for its
    // banner.
    AdNetwork::install(network);

    auto *page = open(boardPost(QStringLiteral("3301")));
    ASSERT_TRUE(waitUntil([&] { return page->headerView()->adHeight() == 50 && page->articleView()->isBodyShown(); }));
    // Applies any layout still waiting, so the frames read below already include the banner.
    page->headerView()->layoutIfNeeded();
    EXPECT_EQ(page->articleView()->frame().top(), 50);
    // The header is the body's content plus the banner's 50, and the body starts at 50, so the
    // body is moved down without losing height.
    EXPECT_EQ(page->headerView()->frame().height(), page->articleView()->contentSize().height() + 50);
    EXPECT_EQ(page->headerView()->adContainerView()->frame(), QRectF(0, 0, 320, 50));

    AdNetwork::install(nullptr);
    settings.showAd = showAd;
    settings.adslotId = slot;
}

} // namespace
