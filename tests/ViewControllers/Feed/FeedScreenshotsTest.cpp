#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Feed/CardFlowViewController.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ImageFlowViewController.h"
#include "ViewControllers/Feed/JVFeedsSlideView.h"
#include "ViewControllers/Feed/JVNavigationBarViewController.h"
#include "ViewControllers/Feed/JVSDFeedsManager.h"
#include "ViewControllers/Feed/ListMode/FeedsListTableViewController.h"
#include "ViewControllers/Feed/SearchView/SearchArticlesViewController.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelper.h"
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"
#include "Platform/UI/Controls/TextField.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using namespace feedtest;
using ArticleList = FeedsViewControllerDelegate::ArticleList;

class FeedScreenshotsTest : public FeedScreenTest
{
protected:
    void writeShot(const QString &name)
    {
        uitest::settle();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), QDir(folder).filePath(QStringLiteral("feeds-%1.png").arg(name))));
    }
    ArticleList firstPage(const QString &clipId)
    {
        ArticleList page;
        bool done = false;
        JurvanSDLibraryFeeds::getClipArticlesWithClip(clipId, QStringLiteral(""), [&](const QVariantMap &reply) {
            page = FeedReply::articles(reply).value_or(ArticleList());
            done = true;
        });
        waitUntil([&done] { return done; });
        return page;
    }
    FeedsViewController *showColumn(const QString &clipId)
    {
        auto *feeds = new FeedsViewController;
        feeds->setClip(column(clipId));
        feeds->setClipHasNewData(true);
        auto *container = new JVNavigationBarViewController(feeds);
        container->setLeftNaviButtonType(JVNavigationBar::Back);
        feeds->setNavigationBar(container->navigationBar());
        showRoot(new JurvanNavigationController(container));
        return feeds;
    }
    // Every picture on screen has arrived.
    void waitForPictures() { EXPECT_TRUE(uitest::waitForRest(&window())); }
    // The window shows the texts (each a part of some text on screen).
    ::testing::AssertionResult shows(const QStringList &texts)
    {
        return uitest::showsTexts<RLBAttributedLabel>(&window(), texts);
    }
    static QStringList titles(const ArticleList &articles, int count)
    {
        QStringList shown;
        for (const auto &article : articles.mid(0, count))
            shown.append(article->title);
        return shown;
    }
};

// Rows of every kind in the list controller, without a column around them.
TEST_F(FeedScreenshotsTest, ListRowsOfEveryKind)
{
    struct Shot {
        QString name;
        int layout;
        ArticleList articles;
    };
    for (const Shot &shot : {Shot{QStringLiteral("list-rows"), FeedsViewController::kListWithRightImages,
                                  firstPage(QStringLiteral("110")) + firstPage(QStringLiteral("111")).mid(0, 4)},
                             Shot{QStringLiteral("image-rows"), FeedsViewController::ListLayout | FeedsViewController::ImageCellsLayout,
                                  firstPage(QStringLiteral("109"))}}) {
        JurvanAppStatus::sharedInstance().headlines.reset();
        auto *list = new FeedsListTableViewController;
        list->setLayout(shot.layout);
        showRoot(new JurvanNavigationController(new JVNavigationBarViewController(list)));
        list->feedsViewControllerLoadLocalData(nullptr, shot.articles);
        uitest::settle();
        waitForPictures();
        writeShot(shot.name);
        EXPECT_TRUE(shows(titles(shot.articles, 2))) << shot.name.toStdString();
    }
}

TEST_F(FeedScreenshotsTest, Waterfall)
{
    FeedsViewController *feeds = showColumn(QStringLiteral("103"));
    auto *flow = dynamic_cast<ImageFlowViewController *>(feeds->contentController());
    ASSERT_TRUE(waitUntil([&] { return !flow->articles().isEmpty(); }));
    waitForPictures();
    writeShot(QStringLiteral("waterfall"));
    EXPECT_TRUE(shows(titles(flow->articles(), 4) << feeds->clip()->name));
}

// The list feed with its carousel and rows: plain, pictures on the right, image rows.
class ListFeedShots : public FeedScreenshotsTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(ListFeedShots, Column)
{
    const QString clipId = QString::fromLatin1(GetParam());
    FeedsViewController *feeds = showColumn(clipId);
    auto *list = dynamic_cast<FeedsListTableViewController *>(feeds->contentController());
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return !list->nonheadlineArticles().isEmpty(); }));
    waitForPictures();
    writeShot(QStringLiteral("list-feed-") + clipId);
    EXPECT_TRUE(shows(titles(list->nonheadlineArticles(), 1) << feeds->clip()->name));
}

INSTANTIATE_TEST_SUITE_P(Feeds, ListFeedShots, testing::Values("102", "110", "109"));

// The card flow: wide pictures and a text page (101), a full picture and a video with an
// editor's note (112), and the stack mid-drag.
class CardShots : public FeedScreenshotsTest
{
protected:
    CardFlowViewController *showCards(const QString &clipId)
    {
        auto *cards = dynamic_cast<CardFlowViewController *>(showColumn(clipId)->contentController());
        EXPECT_TRUE(cards);
        if (cards) {
            EXPECT_TRUE(waitUntil([&] { return cards->feedsManager()->numberOfPage() > 2 && cards->feedsManager()->pageAt(0); }));
        }
        return cards;
    }
    void shootPage(CardFlowViewController *cards, const QString &clipId, int page)
    {
        cards->feedsContainer()->scrollToItemAtIndex(page, false);
        waitForPictures();
        writeShot(QStringLiteral("cards-%1-%2").arg(clipId).arg(page));
    }
};

TEST_F(CardShots, WidePictures)
{
    CardFlowViewController *cards = showCards(QStringLiteral("101"));
    ASSERT_TRUE(cards);
    shootPage(cards, QStringLiteral("101"), 0);
    EXPECT_TRUE(shows({QStringLiteral("城南老街改造二期启动 保留青石板路面。")}));
}

TEST_F(CardShots, FullPictureAndVideo)
{
    CardFlowViewController *cards = showCards(QStringLiteral("112"));
    ASSERT_TRUE(cards);
    const QStringList bar{QStringLiteral("视频看点"), QStringLiteral("全部内容"), QStringLiteral("视频"), QStringLiteral("大图")};
    shootPage(cards, QStringLiteral("112"), 0);
    EXPECT_TRUE(shows(bar + QStringList{QStringLiteral("航拍云溪：清晨的溪口大桥"), QStringLiteral("一分钟看完龙舟赛决赛"),
                                        QStringLiteral("编辑推荐：看到最后，冲线只差半个船身。")}));
    shootPage(cards, QStringLiteral("112"), 1);
    EXPECT_TRUE(shows(bar + QStringList{QStringLiteral("摄影：南山骑行者"), QStringLiteral("秋收时节的梯田")}));
}

TEST_F(CardShots, TheStackMidDrag)
{
    CardFlowViewController *cards = showCards(QStringLiteral("112"));
    ASSERT_TRUE(cards);
    waitForPictures();
    JVFeedsSlideView *slide = cards->feedsContainer();
    slide->panBegan(0);
    slide->panMoved(-180);
    uitest::settle();
    writeShot(QStringLiteral("cards-mid-drag"));
    EXPECT_TRUE(shows({QStringLiteral("航拍云溪：清晨的溪口大桥"), QStringLiteral("一分钟看完龙舟赛决赛")}));
    slide->panEnded(0);
}

// The search tab presented from a screen (with "关闭") and as a tab, with promoted rows first.
TEST_F(FeedScreenshotsTest, SearchTab)
{
    for (bool asTab : {false, true}) {
        auto *search = new SearchArticlesViewController;
        search->setShowAsTabbedView(asTab);
        showRoot(new JurvanNavigationController(search));
        uitest::settle();
        search->searchBar()->setText(QStringLiteral("云溪"));
        search->navigationRightButtonTapped();
        ASSERT_TRUE(waitUntil([&] { return !search->searchResults().isEmpty(); }));
        EXPECT_FALSE(search->searchBar()->isFirstResponder());
        EXPECT_TRUE(uitest::waitForRest(&window()));
        writeShot(asTab ? QStringLiteral("search-tab") : QStringLiteral("search-modal"));
        QString firstArticle;
        for (const auto &result : search->searchResults()) {
            if (const auto *article = std::get_if<std::shared_ptr<JurvanArticle>>(&result); article && firstArticle.isEmpty())
                firstArticle = (*article)->title;
        }
        EXPECT_TRUE(shows({QStringLiteral("云溪"), QStringLiteral("搜索"), QStringLiteral("推广"), firstArticle}));
        EXPECT_EQ(shows({QStringLiteral("关闭")}), !asTab) << "only the presented search closes";
    }
}

TEST_F(FeedScreenshotsTest, ColumnSearchHistoryAndResults)
{
    FeedsViewController *feeds = showColumn(QStringLiteral("103"));
    auto *flow = dynamic_cast<ImageFlowViewController *>(feeds->contentController());
    ASSERT_TRUE(waitUntil([&] { return !flow->articles().isEmpty(); }));
    FeedForumSearchBar *bar = flow->searchBar();
    ASSERT_TRUE(waitUntil([&] { return bar->historyHelper()->isDataLoaded(); }));
    for (const QString &text : {QStringLiteral("夜市"), QStringLiteral("公交线路"), QStringLiteral("老街")})
        bar->historyHelper()->addHistory(text);
    {
        uitest::ImmediateAnimations immediate;
        bar->searchBarShouldBeginEditing(bar->searchBar());
        bar->searchBarTextDidBeginEditing(bar->searchBar());
        uitest::settle();
    }
    writeShot(QStringLiteral("column-search-history"));
    EXPECT_TRUE(shows({QStringLiteral("夜市"), QStringLiteral("公交线路"), QStringLiteral("老街"), QStringLiteral("清除全部搜索记录"),
                       QStringLiteral("取消")}));

    bar->setText(QStringLiteral("探店"));
    bar->searchBarSearchButtonClicked(bar->searchBar());
    ASSERT_TRUE(waitUntil([&] { return bar->resultData().has_value(); }));
    waitForPictures();
    writeShot(QStringLiteral("column-search-results"));
    EXPECT_TRUE(shows({QStringLiteral("探店"), QStringLiteral("夏日冰粉摊位推荐"), QStringLiteral("早餐地图：城南五家包子铺")}));
    EXPECT_FALSE(shows({QStringLiteral("清除全部搜索记录")})) << "the results replace the history";
    ColumnSearchBarHistoryHelper::waitForPendingWork();
}

TEST_F(FeedScreenshotsTest, TheDeleteAlert)
{
    signIn(QStringLiteral("xiaobian"), QStringLiteral("2009"), 1);
    FeedsViewController *feeds = showColumn(QStringLiteral("103"));
    auto *flow = dynamic_cast<ImageFlowViewController *>(feeds->contentController());
    ASSERT_TRUE(waitUntil([&] { return !flow->articles().isEmpty(); }));
    waitForPictures();
    {
        uitest::ImmediateAnimations immediate;
        pf::NotificationCenter::defaultCenter().post(FeedsViewController::DeleteNotification,
                                                     QVariant::fromValue(pf::CodingPtr(flow->articles().first())));
        uitest::settle();
    }
    ASSERT_TRUE(window().findChild<pf::AlertView *>());
    writeShot(QStringLiteral("delete-alert"));
    EXPECT_TRUE(uitest::showsTexts(window().findChild<pf::AlertView *>(),
                                   {QStringLiteral("是否删除文章"), flow->articles().first()->title, QStringLiteral("取消"),
                                    QStringLiteral("删除")}));
}

} // namespace
