#include "ViewControllers/Feed/FeedTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/Feed/FeedListViewDelegate.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Feed/ImageFlowCell.h"
#include "ViewControllers/Feed/ImageFlowViewController.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"

#include <QJsonArray>

namespace {

using namespace feedtest;
using ArticleList = FeedsViewControllerDelegate::ArticleList;

ArticleList tiles(int count, int firstId = 1)
{
    ArticleList list;
    for (int i = 0; i < count; ++i)
        list.append(JurvanArticle::fromDictionary(
            QJsonObject{{"id", firstId + i}, {"itemId", firstId + i}, {"title", QStringLiteral("图片%1").arg(firstId + i)},
                        {"imgDim", "600x900"}}));
    return list;
}

// What the feed screen sees of its content controller.
class Screen : public FeedListViewDelegate
{
public:
    int sourceTypeValue = FeedsViewController::ColumnFeed;
    std::shared_ptr<JurvanClip> clipValue;
    int loadMore = 0;
    int refresh = 0;

    void didSelectArticle(const std::shared_ptr<JurvanArticle> &) override {}
    void willRefreshData() override { ++refresh; }
    void willLoadMore() override { ++loadMore; }
    QString clipId() const override { return QStringLiteral("103"); }
    pf::View *parentControllerView() override { return nullptr; }
    void viewControllerWillBeginEdit(pf::ViewController *) override {}
    void viewControllerWillCancelSearch(pf::ViewController *) override {}
    std::shared_ptr<JurvanClip> clip() const override { return clipValue; }
    int sourceType() const override { return sourceTypeValue; }
};

class ImageFlowViewControllerTest : public FeedScreenTest
{
protected:
    ImageFlowViewControllerTest()
    {
        flow = new ImageFlowViewController;
        flow->setDelegate(&screen);
        showRoot(flow);
    }
    static QVariantMap page(const ArticleList &articles) { return {{FeedReply::DataKey, FeedReply::dataValue(articles)}}; }
    static QVariantMap failure()
    {
        return {{FeedReply::ErrorKey, QVariant::fromValue(pf::Error(QStringLiteral("WelmURLErrorDomain"), -1004))}};
    }

    Screen screen;
    ImageFlowViewController *flow = nullptr;
};

TEST_F(ImageFlowViewControllerTest, TilesTakeTheirPicturesRatioAtHalfTheScreen)
{
    EXPECT_EQ(ImageFlowViewController::tileSize(*tiles(1).first()), QSizeF(152, 228));
    const auto square = JurvanArticle::fromDictionary(QJsonObject{{"id", 1}});
    EXPECT_EQ(ImageFlowViewController::tileSize(*square), QSizeF(152, 152));
}

// Only whole pages of 20 let more follow.
TEST_F(ImageFlowViewControllerTest, AShortPageEndsTheFeed)
{
    struct Case {
        int first;
        std::optional<int> more;
        bool hasNoMore;
        QString toast;
    };
    const Case cases[] = {{0, std::nullopt, true, QString()},
                          {20, std::nullopt, false, QString()},
                          {19, std::nullopt, true, QString()},
                          {21, std::nullopt, true, QString()},
                          {20, 20, false, QString()},
                          {20, 7, true, QStringLiteral("无更多数据")},
                          {20, 0, false, QString()}};
    for (const Case &c : cases) {
        JVSDUtilitiesToast::removeToastFromParentView();
        flow->feedsViewControllerLoadLocalData(nullptr, tiles(c.first));
        if (c.more)
            flow->feedsViewControllerDidGetMore(nullptr, page(tiles(*c.more, 100)));
        EXPECT_EQ(flow->hasNoMore(), c.hasNoMore) << c.first << "+" << c.more.value_or(-1);
        EXPECT_EQ(flow->footerView()->superview() != nullptr, !c.hasNoMore) << c.first;
        EXPECT_EQ(toastText(), c.toast) << c.first << "+" << c.more.value_or(-1);
    }
}

// A failed further page is reported and keeps the footer, so the user can ask again.
TEST_F(ImageFlowViewControllerTest, AFailedFurtherPageKeepsTheFeedOpen)
{
    flow->feedsViewControllerLoadLocalData(nullptr, tiles(20));
    flow->refreshFooterDidTriggerRefresh(nullptr);
    EXPECT_EQ(screen.loadMore, 1);
    flow->feedsViewControllerDidGetMore(nullptr, failure());
    EXPECT_FALSE(flow->hasNoMore());
    EXPECT_FALSE(flow->isGettingMore());
    EXPECT_EQ(toastText(), QStringLiteral("获取数据失败"));
    EXPECT_TRUE(flow->footerView()->superview());
    flow->refreshFooterDidTriggerRefresh(nullptr);
    EXPECT_EQ(screen.loadMore, 2);

    flow->feedsViewControllerDidRefreshData(nullptr, failure());
    EXPECT_EQ(flow->articles().size(), 20) << "a failed refresh leaves the tiles";
}

TEST_F(ImageFlowViewControllerTest, ARefreshStartedByTheScreenShowsTheHeaderOnce)
{
    uitest::ImmediateAnimations immediate;
    flow->feedsViewControllerWillRefresh(nullptr);
    EXPECT_TRUE(flow->isRefreshing());
    uitest::settle();
    EXPECT_LE(flow->imageFlowView()->contentOffset().y(), -34) << "the loading header shows";
    flow->feedsViewControllerWillRefresh(nullptr);
    EXPECT_TRUE(flow->refreshFooterDataSourceIsLoading(nullptr)) << "no load-more during a refresh";
    flow->feedsViewControllerDidRefreshData(nullptr, page(tiles(3)));
    EXPECT_FALSE(flow->isRefreshing());
    EXPECT_EQ(flow->articles().size(), 3);
}

TEST_F(ImageFlowViewControllerTest, ARemovalRewritesTheCopyOfItsSource)
{
    const ArticleList shown = tiles(3);
    struct Case {
        int sourceType;
        QString file;
        int folder;
    };
    screen.clipValue = column(QStringLiteral("103"));
    for (const Case &c : {Case{FeedsViewController::HomeFeed, JurvanArchiveFiles::UserFeeds, JurvanArchiveFolders::Feeds},
                          Case{FeedsViewController::ColumnFeed, JurvanArchiveFiles::clipArticles("103"), JurvanArchiveFolders::Clips},
                          Case{FeedsViewController::LikedArticles, QString(), 0}}) {
        screen.sourceTypeValue = c.sourceType;
        flow->feedsViewControllerLoadLocalData(nullptr, shown);
        flow->feedsViewControllerDidRemoveArticle(nullptr, shown.at(1));
        EXPECT_EQ(flow->articles().size(), 2);
        pf::ArchiveWriteQueue::waitForDone();
        if (!c.file.isNull()) {
            const auto kept = CodingList::fromVariant<JurvanArticle>(FeedArchive::read(FeedArchive::path(c.folder, c.file)));
            ASSERT_TRUE(kept) << c.sourceType;
            EXPECT_EQ(kept->size(), 2);
            EXPECT_EQ(kept->at(1)->articleId, QStringLiteral("3"));
        }
    }
}

TEST_F(ImageFlowViewControllerTest, TheTileBandCountsHeatAndPictures)
{
    ImageFlowCell cell;
    cell.setFrame(QRectF(0, 0, 152, 228));
    cell.setArticle(JurvanArticle::fromDictionary(QJsonObject{{"id", 1}, {"title", QStringLiteral("雨后的南山步道")},
                                                              {"stat", QJsonObject{{"comments", 3}, {"likes", 4}}},
                                                              {"imageIds", QJsonArray{"a", "b", "c"}}}));
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.articleHotLabel()->text(), QStringLiteral("7"));
    EXPECT_EQ(cell.imageCountLabel()->text(), QStringLiteral("3图"));
    EXPECT_EQ(cell.titleBgView()->frame().bottom(), 228) << "the band sits at the bottom";
    EXPECT_EQ(cell.imageCountLabel()->frame().right(), 152 - 10);

    cell.setArticle(JurvanArticle::fromDictionary(QJsonObject{{"id", 2}}));
    EXPECT_TRUE(cell.articleHotLabel()->isHidden());
    EXPECT_TRUE(cell.imageCountLabel()->isHidden());
}

} // namespace
