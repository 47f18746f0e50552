// The review screens of an order drawn offscreen at 320 × 568 to build/tests/screenshots/, each
// also checked for what it shows.
#include "ViewControllers/OrderReview/OrderReviewTestSupport.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/ProductReview.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Grids/JurvanGridingImagesView.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewDetailViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewEditingViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewManagementViewController.h"
#include "ViewControllers/OrderReview/PlacedOrderReviewPictures.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewManagementViewController.h"

namespace {

class OrderReviewScreenshotTest : public orderreviewtest::OrderReviewTest
{
protected:
    // Serves both lists, as each is opened by class name with an order and offers reviews(). The
    // type named by List has to match className, or the cast inside open yields null.
    template <class List> List *openList(const QString &className, const QString &orderId)
    {
        auto *list = open<List>(className, {{QStringLiteral("order"), QVariant::fromValue(fetchOrder(orderId))}});
        // Also asks for known reviews, because a list settles after a failed fetch too and the
        // picture would then show rows without a state.
        EXPECT_TRUE(waitUntil([list] { return settled(list) && list->reviews().hasFetchedProductReviews(); }));
        waitForPostedTasks();
        uitest::settle();
        return list;
    }
    void shoot(pf::ViewController *screen, const QString &name)
    {
        // Waits until the view has come to rest, so that no half-finished movement gets into the
        // picture. The screen is passed for this wait alone; writeShot takes just the name.
        EXPECT_TRUE(uitest::waitForRest(screen->view()));
        writeShot(name);
    }

    // A member, so that it lasts from before the test body until after it. Being declared here, it
    // is made after the base fixture has signed in and goes before that fixture is torn down.
    uitest::ImmediateAnimations immediate;
};

TEST_F(OrderReviewScreenshotTest, TheBuyersList)
{
    auto *list = openList<PlacedOrderReviewManagementViewController>(QStringLiteral("PlacedOrderReviewManagementViewController"),
                                                                     QStringLiteral("9401"));
    shoot(list, QStringLiteral("order-reviews-buyer"));
    // The names and states are looked for in rich-text labels, while the button titles below need
    // the plain form of the helper.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        list->view(), {QStringLiteral("评价详情"), QStringLiteral("公路车外胎 700×25C"), QStringLiteral("已评价"),
                       QStringLiteral("评价已删除"), QStringLiteral("未评价")}));
    EXPECT_TRUE(uitest::showsTexts(list->view(), {QStringLiteral("查看评价"), QStringLiteral("去评价")}));
    // Three rows of 80 points take 240 of the screen's 568, so all of them are visible at once and
    // the loop below checks every row.
    EXPECT_EQ(list->tableView()->visibleCells().size(), 3);
    for (pf::TableViewCell *cell : list->tableView()->visibleCells())
        EXPECT_EQ(cell->frame().height(), 80);
}

TEST_F(OrderReviewScreenshotTest, TheSellersList)
{
    auto *list = openList<ReceivedOrderReviewManagementViewController>(
        QStringLiteral("ReceivedOrderReviewManagementViewController"), QStringLiteral("9401"));
    shoot(list, QStringLiteral("order-reviews-seller"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        list->view(), {QStringLiteral("公路车外胎 700×25C"), QStringLiteral("外胎很耐磨，骑了两百公里还跟新的一样，老板帮忙装好了。"),
                       QStringLiteral("评价已删除"), QStringLiteral("评分 ")}));
    // One section for each product of order 9401, the one without a review included.
    EXPECT_EQ(list->tableView()->numberOfSections(), 3);
}

TEST_F(OrderReviewScreenshotTest, TheEditorWithEightPictures)
{
    const auto order = fetchOrder(QStringLiteral("9401"));
    auto *editor = open<PlacedOrderReviewEditingViewController>(
        QStringLiteral("PlacedOrderReviewEditingViewController"),
        {{QStringLiteral("order"), QVariant::fromValue(order)},
         {QStringLiteral("productInfo"), QVariant::fromValue(productOf(*order, QStringLiteral("8109")))}});
    QList<pf::CodingPtr> pictures;
    // Eight pictures, known by their ids alone: review.640.480.0.1 up to review.640.480.0.8.
    for (int i = 0; i < 8; ++i) {
        auto image = std::make_shared<JurvanImage>();
        image->imageId = QStringLiteral("review.640.480.0.%1").arg(i + 1);
        pictures.append(image);
    }
    // Goes in through the handler that the album picker calls, with no picker on screen, so the
    // pictures take the same way into the editor as picked ones.
    editor->pictures()->sources()->imagePickerViewControllerDidSelectWithImages(nullptr, pictures);
    waitForPostedTasks();
    uitest::settle();
    // The stars are touched at their place in the window, so rating comes before typing, which
    // brings up the keyboard and scrolls the rows.
    rate(editor, 4);
    type(editor, QStringLiteral("保养很细致，变速调得很顺，刹车也换了新的线。"));
    editor->textCellView()->resignFirstResponder();
    // The keyboard scrolled the text row up; the picture shows the editor from its top.
    editor->flowView()->setContentOffset(QPointF(0, 0));
    uitest::settle();
    shoot(editor, QStringLiteral("order-review-editor"));
    EXPECT_TRUE(uitest::showsTexts(editor->view(), {QStringLiteral("发布评价"), QStringLiteral("给商品打分")}));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(editor->view(), {QStringLiteral("全车保养"), QStringLiteral("评价商品")}));
    EXPECT_EQ(editor->inputRate(), 4);
    EXPECT_EQ(editor->imagesCellView()->images().size(), 8);
    // With eight pictures the grid is full, so the cell for adding another has to be gone.
    EXPECT_FALSE(editor->imagesCellView()->gridingImagesView()->showsAddCell());
    // The star row begins 10 points below the product line; this fails if the rows are stacked
    // without that gap.
    EXPECT_EQ(editor->starRatingCellView()->frame().top(), editor->productHeaderCellView()->frame().bottom() + 10);
}

TEST_F(OrderReviewScreenshotTest, ADeletedReview)
{
    const auto order = fetchOrder(QStringLiteral("9401"));
    auto *detail = open<PlacedOrderReviewDetailViewController>(
        QStringLiteral("PlacedOrderReviewDetailViewController"),
        {{QStringLiteral("order"), QVariant::fromValue(order)},
         {QStringLiteral("productInfo"), QVariant::fromValue(productOf(*order, QStringLiteral("8107")))}});
    // No review was handed over, so the detail has to fetch it. The pointer stays null until the
    // reply is taken, and a picture drawn before that would lack the review.
    ASSERT_TRUE(waitUntil([detail] { return detail->productReview() != nullptr; }));
    waitForPostedTasks();
    uitest::settle();
    shoot(detail, QStringLiteral("order-review-deleted"));
    EXPECT_TRUE(uitest::showsTexts(detail->view(), {QStringLiteral("评价已删除")}));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(detail->view(), {QStringLiteral("车灯套装"), QStringLiteral("88.80元 x2")}));
    // A review already deleted leaves nothing to do, so the whole bar is hidden and not just its
    // button.
    EXPECT_TRUE(detail->bottomBar()->isHidden());
}

} // namespace
