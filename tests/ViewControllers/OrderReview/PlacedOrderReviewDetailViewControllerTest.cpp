// The review detail against the sample portal: found among the order's reviews when the opener
// has none, a deleted review shown as such without the delete button, and deleting after a
// confirmation: once, shown on the spot, the opener told, a failure leaving the review as it was.
#include "ViewControllers/OrderReview/OrderReviewTestSupport.h"

#include "Core/Model/ProductReview.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Window.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/OrderReview/OrderReviewNotifications.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewDetailViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewPictures.h"
#include "ViewControllers/OrderReview/ProductStarRatingImages.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"
#include "ViewControllers/Shop/ShopAlbumViewController.h"

namespace {

using Detail = PlacedOrderReviewDetailViewController;
using Fault = sample::Fault;

const QString removePath = QStringLiteral("/api/product/removeReview");

// Counts the removal notices for the whole life of a test, so that a test can tell a deletion that
// was announced from one that failed silently.
class PlacedOrderReviewDetailViewControllerTest : public orderreviewtest::OrderReviewTest
{
protected:
    PlacedOrderReviewDetailViewControllerTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(&observer, PlacedOrderReviewDetailViewControllerDidRemoveNotification,
                                                            [this](const pf::Notification &) { ++removed; });
    }
    // The callback holds this fixture, while the notification center outlives it. Left registered,
    // it would be called on a destroyed object by a later test's notice.
    ~PlacedOrderReviewDetailViewControllerTest() override { pf::NotificationCenter::defaultCenter().removeObserver(&observer); }

    // The detail as the buyer's order list opens it for an order of one product: no review given.
    Detail *openDetail(const QString &orderId, const QString &productId, const pf::CodingPtr &review = nullptr)
    {
        const auto order = fetchOrder(orderId);
        QVariantMap properties{{QStringLiteral("order"), QVariant::fromValue(order)},
                               {QStringLiteral("productInfo"), QVariant::fromValue(productOf(*order, productId))}};
        // The property is left out altogether when there is no review, which is how an opener
        // without one behaves.
        if (review)
            properties.insert(QStringLiteral("productReview"), QVariant::fromValue(review));
        Detail *detail = open<Detail>(QStringLiteral("PlacedOrderReviewDetailViewController"), properties);
        // Without a review the detail asks for the order's reviews; its fetching toast goes when
        // the reply has been taken, and only then are the rows and the bar final.
        EXPECT_TRUE(waitUntil([this, review] {
            // True at once for a review given. Otherwise both halves are needed: before the
            // request is sent there is no fetching toast either, so the toast test alone could
            // pass too early.
            return review || (!reviewRequests().isEmpty() && toastText() != Detail::FetchingText);
        }));
        waitForPostedTasks();
        uitest::settle();
        return detail;
    }
    // True only if the first tagline label among the rows reads 评价已删除 and stands at index 1,
    // directly below the product line at index 0.
    static bool showsCaption(Detail *detail)
    {
        for (pf::View *row : detail->cellViews())
            if (auto *caption = qobject_cast<JurvanTaglineLabel *>(row))
                return caption->text() == QStringLiteral("评价已删除") && detail->cellViews().indexOf(row) == 1;
        return false;
    }
    static QStringList barTitles(Detail *detail)
    {
        QStringList titles;
        // A hidden bar counts as having no buttons, whatever items it may still hold, because the
        // user can't reach them.
        if (detail->bottomBar()->isHidden())
            return titles;
        for (const OrderActionItem &item : detail->bottomBar()->buttonItemView()->barButtonItems())
            titles.append(item.title);
        return titles;
    }
    void confirmDeletion(Detail *detail)
    {
        const auto buttons = detail->bottomBar()->buttonItemView()->buttons();
        ASSERT_FALSE(buttons.isEmpty()) << "no delete button on the bar";
        buttons.first()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
        // A test may delete twice, and the alert of the first round may still be among the
        // window's children, so the last one is taken as the current one.
        const auto alerts = pf::Window::keyWindow()->findChildren<pf::AlertView *>();
        ASSERT_FALSE(alerts.isEmpty());
        EXPECT_EQ(alerts.last()->message(), QStringLiteral("是否删除评价"));
        // The first button other than cancel is the one that confirms. Dismissing without
        // animation lets the deletion start before the helper returns.
        alerts.last()->dismissWithClickedButtonIndex(alerts.last()->firstOtherButtonIndex(), false);
        uitest::settle();
    }

    // Serves only as the key under which the callback is registered and later removed.
    QObject observer;
    int removed = 0;
};

TEST_F(PlacedOrderReviewDetailViewControllerTest, WithoutAReviewTheDetailFindsItAmongTheOrdersReviews)
{
    Detail *detail = openDetail(QStringLiteral("9403"), QStringLiteral("8110"));
    ASSERT_EQ(reviewRequests().size(), 1);
    EXPECT_EQ(reviewRequests().first().param("orderId"), QStringLiteral("9403"));
    ASSERT_NE(detail->productReview(), nullptr);
    EXPECT_EQ(detail->productReview()->reviewId, QStringLiteral("94003"));
    EXPECT_EQ(detail->cellViews().size(), 4) << "product line, stars, text and pictures";
    // Stars, text and pictures use the editor's kind of rows, so each has to be made read-only for
    // the detail.
    EXPECT_FALSE(detail->starRatingCellView()->isEditable());
    EXPECT_EQ(detail->starRatingCellView()->rate(), 4);
    EXPECT_FALSE(detail->textCellView()->textView()->isEditable());
    EXPECT_EQ(detail->textCellView()->textView()->text(), QStringLiteral("链条换得很快，骑起来顺滑多了，就是等了半小时。"));
    EXPECT_FALSE(detail->dateLabel()->text().isEmpty());
    EXPECT_EQ(detail->imagesCellView()->images().size(), 3);
    EXPECT_FALSE(detail->imagesCellView()->isEditable());
    EXPECT_EQ(barTitles(detail), QStringList{QStringLiteral("删除评价")});
    // The scrolling part ends exactly where the bar begins. Once a deletion hides the bar, it has
    // to reach down to the bottom of the screen, as the last test checks.
    EXPECT_EQ(detail->flowView()->frame().bottom(), detail->bottomBar()->frame().top());

    // Index 2 is the third of three pictures, so a pager that ignored the index and began at the
    // first one would fail below.
    detail->cellViewDidSelectImage(detail->imagesCellView(), JurvanImageSource(), 2);
    uitest::settle();
    auto *album = qobject_cast<ShopAlbumViewController *>(stack()->topViewController());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->pictures().size(), 3);
    EXPECT_EQ(album->currentPageIndex(), 2);
}

TEST_F(PlacedOrderReviewDetailViewControllerTest, AProductWithoutAReviewShowsItsLineOnly)
{
    Detail *detail = openDetail(QStringLiteral("9402"), QStringLiteral("8106"));
    // The fetch succeeded but held no review for this product, which leaves the pointer null, just
    // the product line and nothing to delete.
    EXPECT_EQ(detail->productReview(), nullptr);
    EXPECT_EQ(detail->cellViews().size(), 1);
    EXPECT_TRUE(barTitles(detail).isEmpty());
}

TEST_F(PlacedOrderReviewDetailViewControllerTest, ADeletedReviewShowsSoAndCannotBeDeletedAgain)
{
    auto review = std::make_shared<ProductReview>();
    review->reviewId = QStringLiteral("94002");
    review->productId = QStringLiteral("8107");
    review->rate = 3;
    review->content = QStringLiteral("尾灯有点暗。");
    // Status -1 marks a review as deleted, the value the detail also sets after a successful
    // deletion; a standing review has 0.
    review->status = -1;
    Detail *detail = openDetail(QStringLiteral("9401"), QStringLiteral("8107"), review);
    EXPECT_TRUE(reviewRequests().isEmpty()) << "a review given is shown at once";
    EXPECT_TRUE(showsCaption(detail));
    // The images are compared by their bitmaps: the stars of a deleted review have to use the
    // style for invalid ones.
    EXPECT_EQ(detail->starRatingCellView()->highlightedImage().bitmap(),
              ProductStarRatingImages::imageWithStyle(ProductStarRatingImages::HighlightedInvalid).bitmap());
    EXPECT_TRUE(barTitles(detail).isEmpty());
    EXPECT_EQ(detail->cellViews().size(), 4) << "product line, caption, stars and text; no pictures";
}

TEST_F(PlacedOrderReviewDetailViewControllerTest, DeletingShowsTheReviewDeletedAndTellsTheOpener)
{
    Detail *detail = openDetail(QStringLiteral("9403"), QStringLiteral("8110"));
    // Limited to one request, so the first deletion fails and the second gets through without the
    // fault being cleared.
    server.faults().inject(removePath, Fault::of(Fault::Kind::ServerError).limitedTo(1));
    confirmDeletion(detail);
    ASSERT_TRUE(waitUntil([this] { return server.requests().to(removePath).size() == 1; }));
    // Waits for the toast that follows the progress text. An empty toast is ruled out too, as it
    // could be read between the two.
    ASSERT_TRUE(waitUntil([this] { return !toastText().isEmpty() && toastText() != QStringLiteral("删除评价中…"); }));
    EXPECT_EQ(detail->productReview()->status, 0) << "a failed deletion leaves the review";
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(barTitles(detail), QStringList{QStringLiteral("删除评价")});

    // The failure left the button in place, and so the same steps can be taken again from the
    // start.
    confirmDeletion(detail);
    ASSERT_TRUE(waitUntil([this] { return removed == 1; }));
    waitForPostedTasks();
    uitest::settle();
    // Two requests have been sent by now; the last is the one that succeeded.
    const auto sent = server.requests().lastTo(removePath);
    EXPECT_EQ(sent->param("reviewId"), QStringLiteral("94003"));
    EXPECT_EQ(sent->param("productId"), QStringLiteral("8110"));
    EXPECT_EQ(toastText(), QStringLiteral("删除成功"));
    EXPECT_EQ(detail->productReview()->status, -1);
    EXPECT_TRUE(showsCaption(detail));
    EXPECT_TRUE(barTitles(detail).isEmpty());
    EXPECT_EQ(stack()->topViewController(), detail) << "the detail stays";
    EXPECT_EQ(detail->flowView()->frame().bottom(), detail->view()->bounds().bottom());
}

} // namespace
