#include "ViewControllers/ForumDetail/ForumDetailTestSupport.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/ForumDetail/ForumArticleTableHeaderView.h"

#include <QPointer>

namespace {

using forumtest::ForumPageTest;
using sample::Fault;

class ForumArticleDetailTest : public ForumPageTest
{
protected:
    ~ForumArticleDetailTest() override
    {
        pf::UserDefaults::standardUserDefaults().removeObjectForKey(ForumFloorsPaging::descendKey(QStringLiteral("5009")));
    }

    std::optional<sample::RecordedRequest> lastFloorsRequest() { return server.requests().lastTo("/api/article/cmt"); }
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
    const QList<JurvanArticleUIViewController::ColumnList> columns{{column("41", 128), column("42", 256)}};
    for (auto [clipId, trade] : {std::pair{"41", false}, std::pair{"42", true}}) {
        auto article = post(QStringLiteral("5009"), QStringLiteral("2009"));
        article->clipId = QString::fromLatin1(clipId);
        auto made = JurvanArticleUIViewController::controller(article, columns);
        auto *page = qobject_cast<ForumArticleDetailViewController *>(made.get());
        ASSERT_TRUE(page) << clipId;
        EXPECT_EQ(page->article(), article);
        EXPECT_EQ(page->isTransactionArticle(), trade) << clipId;
        EXPECT_TRUE(page->hidesBottomBarWhenPushed());
    }
    ScreenRequest plain;
    plain.className = ForumArticleDetailViewController::ClassName;
    EXPECT_TRUE(ViewControllerRegistry::make({plain}));
    plain.initializer = ScreenRequest::Initializer::WithProductId;
    EXPECT_FALSE(ViewControllerRegistry::make({plain}));
}

TEST_F(ForumArticleDetailTest, TheFirstPageAsksOldestFirstUnlessNewestFirstIsStoredForThePost)
{
    auto *page = open(post(QStringLiteral("5009"), QStringLiteral("2009")));
    EXPECT_EQ(footerText(page), QStringLiteral("回帖加载中..."));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }, 3000));
    auto request = lastFloorsRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("articleId"), QStringLiteral("5009"));
    EXPECT_EQ(request->param("sort"), QStringLiteral("1"));
    EXPECT_EQ(request->param("type"), QStringLiteral("0"));
    EXPECT_FALSE(request->hasParam("maxId"));
    EXPECT_FALSE(request->hasParam("author"));
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(page->floors().comments().first()->commentId, QStringLiteral("7524"));

    page->setDescendSortComment(true);
    EXPECT_TRUE(pf::UserDefaults::standardUserDefaults().boolForKey(QStringLiteral("CommentDescendSort_5009")));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }, 3000));
    EXPECT_EQ(lastFloorsRequest()->param("sort"), QStringLiteral("0"));

    auto *again = open(post(QStringLiteral("5009"), QStringLiteral("2009")));
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(again); }, 3000));
    EXPECT_TRUE(again->descendSortComment());
    EXPECT_EQ(lastFloorsRequest()->param("sort"), QStringLiteral("0"));
    again->setOnlyAuthorComment(true);
    ASSERT_TRUE(waitUntil([&] { return firstPageEnded(again); }, 3000));
    EXPECT_EQ(lastFloorsRequest()->param("author"), QStringLiteral("2009"));

    again->setDescendSortComment(false);
    EXPECT_FALSE(pf::UserDefaults::standardUserDefaults().objectForKey(QStringLiteral("CommentDescendSort_5009")).isValid())
        << "oldest first is stored as no key";
}

TEST_F(ForumArticleDetailTest, AFailedOrMalformedFirstPageOffersARetryThatLoadsIt)
{
    for (Fault::Kind kind : {Fault::Kind::ServerError, Fault::Kind::MalformedJson}) {
        Fault fault = Fault::of(kind);
        fault.times = 1;
        server.faults().inject("/api/article/cmt", fault);
        auto *page = open(post(QStringLiteral("5009"), QStringLiteral("2009")));
        ASSERT_TRUE(waitUntil([&] { return firstPageEnded(page); }, 3000));
        EXPECT_EQ(footerText(page), QStringLiteral("加载失败，点击重新获取"));
        EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 0);

        const qsizetype before = floorRequests();
        pf::View *footer = page->tableView()->tableFooterView();
        uitest::Finger(window()).tap(footer->mapTo(&window(), footer->rect().center()));
        ASSERT_TRUE(waitUntil([&] { return floorRequests() == before + 1 && firstPageEnded(page); }, 3000));
        EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 2);
        stack()->popViewController(false);
        uitest::settle();
    }
}

TEST_F(ForumArticleDetailTest, NoReplyTouchesAPageThatIsGone)
{
    Fault slow = Fault::of(Fault::Kind::None);
    slow.delay = std::chrono::milliseconds(300);
    server.faults().inject("/api/article/cmt", slow);
    QPointer<ForumArticleDetailViewController> page = open(post(QStringLiteral("5009"), QStringLiteral("2009")));
    page->dismiss();
    uitest::settle();
    ASSERT_TRUE(waitUntil([&] { return !page; }, 3000));
    processEventsFor(500);
    EXPECT_EQ(topClassName(), QStringLiteral("pf::ViewController"));
}

} // namespace
