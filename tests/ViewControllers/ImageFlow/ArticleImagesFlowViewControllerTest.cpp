/*
 * Checks the screen that shows an article's pictures as rows of three thumbnails, and the row cell
 * itself. open() builds the screen inside a navigation controller, and row() fetches the cells
 * whose contents and notifications the tests use. A tap travels as a notification with the cell as
 * its sender and the place in the row as its index; the screen turns both into a picture number
 * and pushes the image article page. The download test counts requests on the local server to show
 * that scrolling back fetches nothing twice.
 */
#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/Article/ImageArticle/ImageArticleDetailViewController.h"
#include "ViewControllers/Article/ImageFlow/ArticleImagesFlowViewController.h"
#include "ViewControllers/Article/ImageFlow/ImagesArrayCell.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

namespace {

class ArticleImagesFlowViewControllerTest : public imagearticletest::SamplePortalTest
{
protected:
    void open(const std::shared_ptr<JurvanArticle> &article)
    {
        flow = new ArticleImagesFlowViewController;
        flow->setArticle(article);
        stack = new JurvanNavigationController(flow);
        showRoot(stack);
        uitest::settle();
    }

    // The index path takes the section first and then the row. The result is null when the table
    // gives no cell of this type, so check it before use where that can happen.
    ImagesArrayCell *row(int index) const
    {
        return qobject_cast<ImagesArrayCell *>(flow->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, index)));
    }

    QPointer<ArticleImagesFlowViewController> flow;
    QPointer<JurvanNavigationController> stack;
};

} // namespace

TEST(ImageFlowRows, ThreeThumbnailsToARowRoundedUp)
{
    // Any remainder takes a row of its own: 7 pictures fill two rows and start a third, and 31
    // need one more row than 30.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {3, 1}, {7, 3}, {30, 10}, {31, 11}};
    for (auto [images, rows] : cases)
        EXPECT_EQ(ArticleImagesFlowViewController::numberOfRows(images), rows) << images;
}

TEST_F(ArticleImagesFlowViewControllerTest, ShowsTheTitleAndFillsTheLastRowPartly)
{
    auto article = sampleArticle(3201);
    article->imageIds = article->imageIds->mid(0, 7);
    open(article);
    EXPECT_EQ(flow->navigationBar()->title(), QStringLiteral("云溪街景三十张"));
    EXPECT_EQ(flow->tableView()->frame(), QRectF(0, 64, 320, 504));
    ASSERT_EQ(flow->tableViewNumberOfRowsInSection(flow->tableView(), 0), 3);
    ImagesArrayCell *last = row(2);
    ASSERT_NE(last, nullptr);
    // Rows 0 and 1 take six pictures, so the third row holds just the seventh; its two spare image
    // views must be hidden.
    EXPECT_EQ(last->imageIds(), QStringList{QStringLiteral("portal.600.600.0.3207")});
    EXPECT_FALSE(last->imageViewAt(0)->isHidden());
    EXPECT_TRUE(last->imageViewAt(1)->isHidden());
    EXPECT_TRUE(last->imageViewAt(2)->isHidden());
    // Thumbnails are 100 points wide with 5 points between them: 5 + 2 * (100 + 5) = 215.
    EXPECT_EQ(row(0)->imageViewAt(2)->frame(), QRectF(215, 5, 100, 100));
}

TEST_F(ArticleImagesFlowViewControllerTest, ATapOpensThePictureAndAnotherPagesRowsAreIgnored)
{
    open(sampleArticle(3201));
    // Another flow page's row says the same: nothing happens here.
    ImagesArrayCell stranger(QStringLiteral("cell"));
    pf::NotificationCenter::defaultCenter().post(kImagesArrayCellImageSelectedNotification,
                                                 QVariant::fromValue<QObject *>(&stranger), {{"index", 2}});
    // The sender is not a row of this table, so nothing is pushed and the stack keeps its single
    // screen.
    EXPECT_EQ(stack->viewControllers().size(), 1);

    pf::NotificationCenter::defaultCenter().post(kImagesArrayCellImageSelectedNotification,
                                                 QVariant::fromValue<QObject *>(row(1)), {{"index", 2}});
    ASSERT_EQ(stack->viewControllers().size(), 2);
    auto *page = qobject_cast<ImageArticleDetailViewController *>(stack->viewControllers().last());
    ASSERT_NE(page, nullptr);
    // Row 1, place 2 gives 1 * 3 + 2 = 5, counted from zero.
    EXPECT_EQ(page->startIndex(), 5);
    EXPECT_EQ(page->images().size(), 30);
}

TEST_F(ArticleImagesFlowViewControllerTest, DownloadsTheRowsOnScreenAheadOnlyOnce)
{
    // The download ahead asks for the picture 300 points wide (600 pixels), unlike the thumbnails.
    const auto aheadOfFirst = [this] {
        int count = 0;
        for (const sample::RecordedRequest &request : server.requests().to("/portal.600.600.0.3201"))
            count += request.rawQuery.endsWith(QStringLiteral("/w/600")) ? 1 : 0;
        return count;
    };
    open(sampleArticle(3201));
    // The keys are picture numbers, not rows: 30 pictures make just 10 rows. The last picture is
    // off screen, so it has no operation yet.
    EXPECT_TRUE(flow->imageOperations().contains(0));
    EXPECT_FALSE(flow->imageOperations().contains(29));
    ASSERT_TRUE(waitUntil([&] { return aheadOfFirst() == 1; }, 3000));
    flow->tableView()->setContentOffset(QPointF(0, 600));
    uitest::settle();
    flow->tableView()->setContentOffset(QPointF(0, 0));
    uitest::settle();
    EXPECT_TRUE(flow->imageOperations().contains(20));
    // Gives a repeated request time to reach the server; without this pause the count could be
    // read too early and pass wrongly.
    processEventsFor(200);
    EXPECT_EQ(aheadOfFirst(), 1);
}

TEST_F(ArticleImagesFlowViewControllerTest, AReusedRowKeepsTheThumbnailsItAlreadyHas)
{
    ImagesArrayCell cell(QStringLiteral("cell"));
    cell.setImageIds({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const pf::RemoteImageSlot &slot = cell.imageViewAt(1)->remoteImage();
    // A copy of the address, taken before the ids change, since the slot itself may be updated in
    // place.
    const QUrl before = slot.url();
    cell.setImageIds({QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(cell.imageViewAt(1)->remoteImage().url(), before);
    EXPECT_NE(cell.imageViewAt(0)->remoteImage().url(), before);
}
