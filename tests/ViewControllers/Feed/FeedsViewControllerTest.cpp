/*
 * Tests the feed screen inside its navigation bar container, with content served by the local
 * server. The fixture builds the pair in a fixed order, settings first, then container and bar,
 * and shows it in a navigation controller. Tests then act as the rest of the program would: they
 * post notifications, call delegate methods or tap the window, and read the outcome from views,
 * toasts and the server's request log. Requests and transitions finish later, so results that
 * depend on them are awaited with waitUntil(). The pan test also works on a shared gesture
 * reference that containers hand over to one another.
 */
#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "Platform/UI/Media/MoviePlayerViewController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Feed/CardFlowViewController.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/JVFeedsSlideView.h"
#include "ViewControllers/Feed/JVSDFeedsManager.h"
#include "ViewControllers/Feed/ImageFlowViewController.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/Shared/FeedCommon/PanGestureFeedView.h"
#include "Core/Model/JurvanClipTag.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"

#include <QJsonArray>

namespace {

using namespace feedtest;

// Builds columns and gives short access to the parts the tests look into. The current pair's
// container is kept in `container`, while the feed screen itself is returned to the test.
class FeedsViewControllerTest : public FeedScreenTest
{
protected:
    FeedsViewController *showColumn(const QString &clipId, int sourceType = FeedsViewController::ColumnFeed,
                                    int layout = FeedsViewController::ImageFlowLayout)
    {
        FeedsViewController *feeds = makeColumn(clipId, sourceType, layout);
        showRoot(new JurvanNavigationController(container));
        uitest::settle();
        return feeds;
    }
    // The column's screen in its bar container (`container`), not yet shown.
    FeedsViewController *makeColumn(const QString &clipId, int sourceType, int layout)
    {
        auto *feeds = new FeedsViewController;
        // Clip, source type and layout are set before the container and bar exist, so the screen
        // is fully configured by the time it is shown.
        feeds->setClip(column(clipId));
        feeds->setSourceType(sourceType);
        feeds->setLayoutType(layout);
        // Overwrites the container of an earlier call. A test that builds two columns must
        // therefore place the first one in a navigation stack before it makes the second.
        container = new JVNavigationBarViewController(feeds);
        feeds->setNavigationBar(container->navigationBar());
        return feeds;
    }
    static CardFlowViewController *cardsOf(FeedsViewController *feeds)
    {
        // Null when the column's layout did not give it a card flow; callers that post through it
        // need a card layout column.
        return qobject_cast<CardFlowViewController *>(feeds->contentController()->contentViewController());
    }
    // Posted as the screen's card flow posts a tap on a card.
    static void postFromCards(FeedsViewController *feeds, const QString &name, const QVariant &article = {})
    {
        // The sender entry names this screen's own feeds manager. The screen compares it to tell
        // its cards from those of another feed, so a post without it is ignored. A call without an
        // article sends an invalid variant, which stands for bad data.
        pf::NotificationCenter::defaultCenter().post(
            name, article, {{JVSDFeedsManager::SenderKey, QVariant::fromValue(static_cast<QObject *>(cardsOf(feeds)->feedsManager()))}});
    }
    static bool showsCards(CardFlowViewController *cards)
    {
        // A page count alone is not enough, since a page can be counted before its content is
        // there; the first page must have a value too.
        return cards->feedsManager()->numberOfPage() > 0 && cards->feedsManager()->pageAt(0).has_value();
    }
    static pf::Label *titleLabel(FeedsViewController *feeds)
    {
        return qobject_cast<pf::Label *>(feeds->titleView()->viewWithTag(FeedsViewController::kTitleLabelTag));
    }
    static pf::View *contributeButton(FeedsViewController *feeds)
    {
        return feeds->navigationBar()->viewWithTag(FeedsViewController::kContributeButtonTag);
    }

    // A guarded pointer: it turns null when the container is deleted, so it does not dangle once
    // the window drops the screen.
    QPointer<JVNavigationBarViewController> container;
};

// Screens are created from a class name in a string, so a missing registration would show up at
// run time and not in the build. The check compares the name of the created object's class with
// the name asked for.
TEST_F(FeedsViewControllerTest, TheScreensAreReachedByClassName)
{
    for (const char *name : {"FeedsViewController", "JVNavigationBarViewController"}) {
        auto screen = ScreenByName::make(QString::fromLatin1(name));
        ASSERT_TRUE(screen) << name;
        EXPECT_STREQ(screen->metaObject()->className(), name);
    }
    // The way the frame opens a column: settings as properties, then the container and its bar.
    auto feeds = ScreenByName::make(QStringLiteral("FeedsViewController"));
    // The clip travels as a CodingPtr inside a variant, because properties are set here by name
    // and not through the typed setter. Source type and layout are left alone, so the two checks
    // that follow read the values a column has when just its clip is given.
    ScreenByName::set(feeds.get(), "clip", QVariant::fromValue(pf::CodingPtr(column("109"))));
    EXPECT_EQ(feeds->property("sourceType").toInt(), FeedsViewController::ColumnFeed);
    EXPECT_EQ(feeds->property("layoutType").toInt(), 34);
}

TEST_F(FeedsViewControllerTest, TheNavigationBarCarriesTheTitleAndTheButtons)
{
    FeedsViewController *feeds = showColumn(QStringLiteral("109"));
    ASSERT_TRUE(feeds->navigationBar());
    EXPECT_EQ(feeds->navigationBar()->titleView(), feeds->titleView());
    ASSERT_TRUE(titleLabel(feeds));
    EXPECT_EQ(titleLabel(feeds)->text(), QStringLiteral("图说云溪"));
    EXPECT_EQ(titleLabel(feeds)->frame().x(), 30) << "after the column's icon";
    const pf::View *refresh = feeds->navigationBar()->viewWithTag(FeedsViewController::kRefreshButtonTag);
    ASSERT_TRUE(refresh);
    // The frame ends at x 312, 8 points short of the 320-point width, and at y 64, the bottom of
    // the bar. The screen's view starts at that same 64.
    EXPECT_EQ(refresh->frame(), QRectF(273, 20, 39, 44)) << "in the bar's 44-point band";
    ASSERT_TRUE(contributeButton(feeds));
    EXPECT_FALSE(contributeButton(feeds)->isHidden()) << "the column takes posts";
    // The contribute button sits directly against the refresh button, its right edge at x 273.
    EXPECT_EQ(contributeButton(feeds)->frame().right(), refresh->frame().left());
    EXPECT_EQ(feeds->view()->frame(), QRectF(0, 64, 320, container->view()->bounds().height() - 64))
        << "under the container's bar";

    // Changing the source on a screen already shown must update the title and the button at once;
    // nothing is reloaded or settled in between.
    feeds->setSourceType(FeedsViewController::LikedArticles);
    EXPECT_TRUE(contributeButton(feeds)->isHidden()) << "never on the liked list";
    EXPECT_EQ(titleLabel(feeds)->text(), QStringLiteral("我喜欢的"));
}

TEST_F(FeedsViewControllerTest, ALongTitleShrinksOrTakesTwoSmallLines)
{
    struct Case {
        QString name;
        int lines;
    };
    // The three names grow in length. The first two must stay on one line and the longest takes
    // two, with the label no wider than 140 points in each case.
    for (const Case &c : {Case{QStringLiteral("图说"), 1}, Case{QStringLiteral("云溪县城东片区生活资讯汇编"), 1},
                          Case{QStringLiteral("云溪县城东片区便民生活资讯与出行健康提示每日汇编专栏"), 2}}) {
        auto clip = column(QStringLiteral("110"));
        clip->name = c.name;
        clip->imageId.clear();
        auto *feeds = new FeedsViewController;
        feeds->setClip(clip);
        feeds->setLayoutType(FeedsViewController::ImageFlowLayout);
        // A bare bar without a container is enough here, because just the title is examined.
        auto *bar = new JVNavigationBar;
        feeds->setNavigationBar(bar);
        // Called for its effect: asking for the view loads it, and the title label is read right
        // after.
        feeds->view();
        pf::Label *label = titleLabel(feeds);
        ASSERT_TRUE(label);
        EXPECT_LE(label->frame().width(), 140) << c.name.toStdString();
        EXPECT_EQ(label->numberOfLines(), c.lines) << c.name.toStdString();
        // Neither object was handed to a window or container, so the test deletes them itself, the
        // screen before the bar it was given.
        delete feeds;
        delete bar;
    }
}

// Only an editor is offered the deletion; the server's answer decides what follows.
TEST_F(FeedsViewControllerTest, AColumnsTagBarNarrowsTheFeedToOneTag)
{
    FeedsViewController *feeds = showColumn(QStringLiteral("110"));
    JurvanSegmentedView *bar = feeds->segmentedView();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isHidden());
    const QRectF bounds = feeds->view()->bounds();
    // The content is the first subview, that is, the lowest in the stack. It is kept here and
    // measured again once the bar is gone.
    pf::View *content = feeds->view()->subviews().first();
    // Moves just the top edge: the content starts 40 points down and keeps its bottom, so it
    // becomes 40 points shorter.
    EXPECT_EQ(content->frame(), bounds.adjusted(0, 40, 0, 0)) << "the content starts under the bar";

    const QList<std::shared_ptr<JurvanSegmentedItem>> &items = bar->items();
    // Two tags make three items, because the first stands for the whole column. Tag indexes are
    // therefore one behind bar indexes: bar row 1 is the first tag.
    ASSERT_EQ(items.size(), 3);
    const QStringList titles{QStringLiteral("全部内容"), QStringLiteral("出行"), QStringLiteral("健康")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->title, titles[i]);
        // The 25 extra points separate neighbours, so the first two items carry them and the last
        // one does not.
        EXPECT_EQ(items[i]->width, JurvanSegmentedView::widthOfItem(items[i].get()) + (i < 2 ? 25 : 0)) << i;
    }
    EXPECT_EQ(bar->selectedIndexPath(), pf::IndexPath(0, 0));
    // A null id, not merely an empty one, stands for no tag chosen.
    EXPECT_TRUE(feeds->selectedTagId().isNull()) << "all of the column";

    feeds->segmentedViewDidSelectItemAtIndexPath(bar, pf::IndexPath(0, 1));
    const QString tagId = feeds->clipTagForIndexPath(pf::IndexPath(0, 1))->tagId;
    EXPECT_EQ(feeds->selectedTagId(), tagId);
    // Selecting a tag must cause a new request that names it. An earlier request without the tag
    // may be the latest one for a while, so the condition checks the query value and not just that
    // a request exists.
    ASSERT_TRUE(waitUntil([&] {
        const auto sent = server.requests().lastTo(QStringLiteral("/api/clip/items"));
        return sent && sent->queryValue(QStringLiteral("tagId")) == tagId;
    }));
    // Rows 0 to 2 exist; row 3 is past the end and must give no tag.
    EXPECT_FALSE(feeds->clipTagForIndexPath(pf::IndexPath(0, 3)));

    // The same column as the home feed: no bar, the content takes the whole view.
    feeds->setSourceType(FeedsViewController::HomeFeed);
    // The source type is changed on a screen already shown, and reloadData() then brings the bar
    // and the content frame in line with it.
    feeds->reloadData();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(content->frame(), bounds);
    EXPECT_TRUE(feeds->selectedTagId().isNull());
}

// Posts the same deletion notice twice, before and after signing in as an editor, and expects the
// question the second time. Confirming it sends the request, and the article leaves the list after
// the server has agreed.
TEST_F(FeedsViewControllerTest, AnEditorDeletesAnArticleOnTheServer)
{
    FeedsViewController *feeds = showColumn(QStringLiteral("112"));
    auto *flow = dynamic_cast<ImageFlowViewController *>(feeds->contentController());
    ASSERT_TRUE(waitUntil([&] { return !flow->articles().isEmpty(); }));
    // Holds its own reference, so the article stays usable for the checks and for the second
    // deletion after the list has dropped it.
    const auto doomed = flow->articles().first();
    const int before = int(flow->articles().size());

    auto &center = pf::NotificationCenter::defaultCenter();
    center.post(FeedsViewController::DeleteNotification, QVariant::fromValue(pf::CodingPtr(doomed)));
    EXPECT_FALSE(window().findChild<pf::AlertView *>()) << "a reader is offered nothing";

    signIn(QStringLiteral("xiaobian"), QStringLiteral("2009"), 1);
    center.post(FeedsViewController::DeleteNotification, QVariant::fromValue(pf::CodingPtr(doomed)));
    auto *alert = window().findChild<pf::AlertView *>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("是否删除文章"));
    EXPECT_EQ(alert->message(), doomed->title);
    // Answers the alert through its delegate method with the confirming button's index, not the
    // cancel button's.
    feeds->clickedButtonAtIndex(alert, alert->firstOtherButtonIndex());

    ASSERT_TRUE(waitUntil([&] { return int(flow->articles().size()) == before - 1; }));
    EXPECT_EQ(toastText(), QStringLiteral("删除成功"));
    EXPECT_EQ(server.requests().lastTo(QStringLiteral("/api/user/removeItem"))->queryValue(QStringLiteral("itemId")),
              doomed->itemId);

    // Repeats the deletion without the alert. The server no longer has the article, so this time
    // it refuses.
    feeds->alertViewActionDeleteArticle(doomed);
    // The success message may still be showing, so the wait is for the text to change; comparing
    // at once could read the old toast.
    ASSERT_TRUE(waitUntil([&] { return toastText() != QStringLiteral("删除成功"); }));
    EXPECT_EQ(toastText(), QStringLiteral("帖子不存在或无权删除")) << "the server's message when it refuses";
}

// A card tap without an article is bad data; one from another screen's cards is not this screen's.
TEST_F(FeedsViewControllerTest, ANotificationWithoutAnArticleIsBadData)
{
    FeedsViewController *feeds = showColumn(QStringLiteral("101"), FeedsViewController::ColumnFeed, FeedsViewController::CardFlowLayout);
    for (const QString &name : {QStringLiteral("JVSDFeedsManagerDidSelectFormArticleNotification"),
                                QStringLiteral("JVSDFeedsMangerDidClickMoviePlayNotification")}) {
        SCOPED_TRACE(name.toStdString());
        // Posted without a sender, so it belongs to no card flow and must leave the screen silent,
        // although its article is missing as well.
        pf::NotificationCenter::defaultCenter().post(name);
        EXPECT_EQ(toastText(), QString()) << "from no card flow";
        postFromCards(feeds, name);
        EXPECT_EQ(toastText(), QStringLiteral("数据异常"));
        // Clears the message so that the next name starts with no toast; otherwise its first check
        // would find this one.
        JVSDUtilitiesToast::removeToastFromParentView();
    }
}

// A video that cannot be played shows a message; an article without a video opens nothing.
TEST_F(FeedsViewControllerTest, AnUnplayableVideoShowsAMessage)
{
    FeedsViewController *feeds = showColumn(QStringLiteral("101"), FeedsViewController::ColumnFeed, FeedsViewController::CardFlowLayout);
    const auto silent = article(QJsonObject{{"id", 1}, {"title", "无视频"}});
    // A valid article without videos: unlike a missing article it is not an error, so nothing is
    // opened.
    postFromCards(feeds, QStringLiteral("JVSDFeedsMangerDidClickMoviePlayNotification"), QVariant::fromValue(pf::CodingPtr(silent)));
    uitest::settle();
    EXPECT_FALSE(window().findChild<pf::MoviePlayerViewController *>());

    // The address points at the local server, but at a file it does not have, so the player opens
    // and then fails to load.
    const auto video = article(QJsonObject{
        {"id", 2}, {"videos", QJsonArray{QJsonObject{{"image", "portal.640.360.0.402"},
                                                     {"mp4", server.baseUrl() + QStringLiteral("/video/missing.mp4")}}}}});
    postFromCards(feeds, QStringLiteral("JVSDFeedsMangerDidClickMoviePlayNotification"), QVariant::fromValue(pf::CodingPtr(video)));
    pf::MoviePlayerViewController *player = nullptr;
    // The player is looked up on the navigation controller that presents it, and checked for null
    // on the way because the presentation comes some time after the post.
    ASSERT_TRUE(waitUntil([&] {
        player = feeds->navigationController() ? qobject_cast<pf::MoviePlayerViewController *>(
                                                     feeds->navigationController()->presentedViewController())
                                               : nullptr;
        return player != nullptr;
    }));
    // Opening the player and finding out that the file cannot be played are separate steps, so the
    // message has a wait of its own.
    ASSERT_TRUE(waitUntil([&] { return player->showsUnplayableMessage(); }, 8000));
}

// Late in a session several card feeds are alive (here the 新闻 column opened again over itself);
// a tap on a card, after many reloads and many cards reused, opens one article screen, which
// tells the server once that the article was viewed.
TEST_F(FeedsViewControllerTest, ATapOnACardOpensItsArticleOnceWhateverOtherCardFeedsLive)
{
    constexpr int reloads = 12;
    makeColumn(QStringLiteral("101"), FeedsViewController::ColumnFeed, FeedsViewController::CardFlowLayout);
    auto *stack = new JurvanNavigationController(container);
    showRoot(stack);
    uitest::settle();
    // Builds a second screen for the same column and moves `container` on to it. The first stays
    // alive lower in the stack, with a card flow that hears the same notifications.
    FeedsViewController *feeds = makeColumn(QStringLiteral("101"), FeedsViewController::ColumnFeed, FeedsViewController::CardFlowLayout);
    stack->pushViewController(container, false);
    uitest::settle();
    CardFlowViewController *cards = cardsOf(feeds);
    ASSERT_TRUE(cards);
    ASSERT_TRUE(waitUntil([cards] { return showsCards(cards); }));
    for (int reload = 0; reload < reloads; ++reload) {
        // Counted before the refresh: the old cards are still in place, so showsCards() alone
        // would be true at once. A higher count shows that this reload has really asked the
        // server.
        const int asked = requestsTo(QStringLiteral("/api/clip/items"));
        feeds->refreshData();
        ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/api/clip/items")) > asked && showsCards(cards); }));
        // Through the pages and back: the cards go idle and are taken again.
        for (qint64 index : {qint64(1), cards->feedsContainer()->numberOfItems() - 1, qint64(0)}) {
            cards->feedsContainer()->scrollToItemAtIndex(index, false);
            uitest::settle();
        }
    }
    // Reloading and scrolling must not count as viewing an article; a stray request here would
    // spoil the count of one below.
    ASSERT_EQ(requestsTo(QStringLiteral("/api/article/view")), 0);
    const qsizetype screensBefore = stack->viewControllers().size();

    pf::View *page = cards->feedsContainer()->currentItemView();
    ASSERT_TRUE(page);
    // A null target view converts the card's centre to window coordinates, which is where the
    // finger touches.
    uitest::Finger(window()).tap(page->convertPointTo(page->bounds().center(), nullptr));
    uitest::settle();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/api/article/view")) > 0 && !stack->isTransitioning(); }));
    // The wait ends with the first request and a finished transition. This extra turn gives a
    // second push or a second request time to appear before both are compared with 1.
    uitest::settle();
    EXPECT_EQ(stack->viewControllers().size() - screensBefore, 1) << "screens pushed";
    EXPECT_EQ(requestsTo(QStringLiteral("/api/article/view")), 1) << "article/view requests";
    stack->popViewController(false);
    uitest::settle();
    EXPECT_EQ(stack->topViewController(), static_cast<pf::ViewController *>(container.data())) << "one back returns to the feed";
}

// Containers publish their swipe-back pan and give it back to the holder before them.
TEST_F(FeedsViewControllerTest, ThePanReferenceReturnsToTheHolderBefore)
{
    pf::PanGestureRecognizer drawer;
    // Puts a known holder in place before any container exists, so the last step can tell whether
    // the reference finds its way back through both containers.
    PANGESTURE_FEEDVIEW = &drawer;
    auto *tab = new JVNavigationBarViewController(new FeedsViewController);
    // Makes this container a tab root. With no left button there is nothing to go back with, yet
    // its pan still takes over the reference.
    tab->setLeftNaviButtonType(JVNavigationBar::None);
    auto *stack = new JurvanNavigationController(tab);
    showRoot(stack);
    uitest::settle();
    EXPECT_EQ(PANGESTURE_FEEDVIEW, tab->panGestureRecognizerForPopViewController());
    EXPECT_FALSE(tab->navigationBar()->leftButton()) << "a tab root has no left button";

    auto *pushed = new JVNavigationBarViewController(new FeedsViewController);
    // Set to leave by a pop, so tapping the left button below takes it off the stack.
    pushed->setDismissType(JVNavigationBarViewController::kDismissByPop);
    stack->pushViewController(pushed, false);
    uitest::settle();
    EXPECT_EQ(PANGESTURE_FEEDVIEW, pushed->panGestureRecognizerForPopViewController());
    ASSERT_TRUE(pushed->navigationBar()->leftButton());
    EXPECT_EQ(pushed->controller()->view()->frame(), QRectF(0, 64, 320, pushed->view()->bounds().height() - 64));

    pushed->leftNavigationButtonTapped();
    uitest::settle();
    // The pop has to finish before the pan is handed back, so the reference is awaited and not
    // read at once.
    ASSERT_TRUE(waitUntil([&] { return PANGESTURE_FEEDVIEW == tab->panGestureRecognizerForPopViewController(); }));
    // Replacing the root takes the tab container away too, which leaves the drawer as the holder
    // before it.
    window().setRootViewController(new pf::ViewController);
    uitest::settle();
    EXPECT_EQ(PANGESTURE_FEEDVIEW, &drawer) << "the drawer's pan again";
    // The drawer is a local of this test, so the shared reference is cleared before that object
    // goes out of scope.
    PANGESTURE_FEEDVIEW = nullptr;
}

} // namespace
