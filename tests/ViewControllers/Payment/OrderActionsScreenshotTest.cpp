/*
 * Opens the order action screens as a signed-in seller or buyer, brings each into a chosen state
 * and writes a picture of it, then checks the texts and frames that the picture should show. Every
 * test runs in the same order: sign in, push the screen, wait for its data, scroll, let everything
 * come to rest, and only then draw. The waiting matters, because replies, toasts and animations
 * arrive later than the call that starts them, and a picture taken early would differ from run to
 * run. Orders are picked by fixed ids, so the expected texts and sums depend on the sample data
 * behind them.
 */
#include "ViewControllers/Payment/OrderActionsTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/Model/Context/ScreenRequest.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Payment/ComplainDetailViewController.h"
#include "ViewControllers/Payment/OrderClosedDetailTableViewCell.h"
#include "ViewControllers/Payment/OrderClosedDetailTextViewTableViewCell.h"
#include "ViewControllers/Payment/OrderClosedDetailViewController.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchViewController.h"
#include "ViewControllers/Payment/ReceivedOrderDetailViewController.h"
#include "ViewControllers/Payment/TextViewTableViewCell.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

namespace {

// The seller's order screens and the complaint drawn to screenshots/order-acts-*.png beside the
// test program, 320 × 568, in the blue theme.
class OrderActionsScreenshotTest : public orderacts::OrderActionsTest
{
protected:
    // The theme belongs to a shared instance that outlives the test. It is set before any screen
    // is built, and the destructor puts the fallback back so that later tests in the same process
    // are not drawn in blue.
    OrderActionsScreenshotTest() { JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01")); }
    ~OrderActionsScreenshotTest() override
    {
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }

    // Builds the screen from its class name and hands its ownership on with release(). Screen and
    // className must name the same class, because qobject_cast gives null for any other.
    template <typename Screen>
    Screen *byId(const char *className, const QString &orderId)
    {
        ScreenRequest request;
        request.className = QString::fromLatin1(className);
        request.initializer = ScreenRequest::Initializer::WithOrderId;
        request.argument = orderId;
        return push(qobject_cast<Screen *>(ScreenByName::make(request).release()));
    }
    bool shows(const QStringList &texts) { return uitest::showsTexts<RLBAttributedLabel>(&window(), texts); }
    // Waits for the toast to go first, since it would cover part of the picture, and then for the
    // window to stop moving.
    void settled()
    {
        EXPECT_TRUE(waitUntil([this] { return toastText().isNull(); }));
        EXPECT_TRUE(uitest::waitForRest(&window()));
    }
};

TEST_F(OrderActionsScreenshotTest, TheSellerDetailOfAGroupOrder)
{
    signIn(QStringLiteral("aming"));
    auto *page = byId<ReceivedOrderDetailViewController>("ReceivedOrderDetailViewController", QStringLiteral("9051"));
    // The bottom bar is hidden until the page has something to offer in it. Settling inside the
    // condition lets layout go on between two looks.
    ASSERT_TRUE(waitUntil([page] {
        uitest::settle();
        return !page->bottomBar()->isHidden();
    }));
    // Brings the group rows into view without animation; rows outside the window would be missing
    // from the picture and from the text check.
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(2, 0), pf::TableView::ScrollPosition::Middle, false);
    settled();
    writeShot(QStringLiteral("order-acts-seller-group-detail"));
    EXPECT_TRUE(shows({QStringLiteral("团购信息"), QStringLiteral("满十份成团"), QStringLiteral("联系电话"),
                       QStringLiteral("13800002002")}));
    const QList<PaymentButton *> buttons = page->bottomBar()->buttonItemView()->buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(1)->currentTitle(), QStringLiteral("确认订单"));
    // The bar ends at 523 + 45 = 568, the window's bottom, and the table ends at 64 + 459 = 523,
    // where the bar begins, so no row lies hidden behind it.
    EXPECT_EQ(page->bottomBar()->frame(), QRectF(0, 523, 320, 45));
    EXPECT_EQ(page->tableView()->frame(), QRectF(0, 64, 320, 459));
}

TEST_F(OrderActionsScreenshotTest, TheComplaint)
{
    signIn(QStringLiteral("xiaoyu"));
    std::shared_ptr<JurvanOrder> order;
    // This screen takes a ready order and not an id, so the order is fetched first and the page is
    // built once the reply is there.
    JurvanSDLibraryOrders::getOrderWithOrderId(QStringLiteral("9004"), [&order](const QJsonValue &reply, const auto &) {
        order = JurvanOrder::fromDictionary(reply);
    });
    ASSERT_TRUE(waitUntil([&order] { return order != nullptr; }));
    auto *page = new ComplainDetailViewController;
    page->setOrder(order);
    push(page);
    // The text cell has to be on screen, because visibleCells() finds no others.
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(1, 0), pf::TableView::ScrollPosition::Bottom, false);
    settled();
    auto *cell = visibleCells<TextViewTableViewCell>(page->tableView()).value(0);
    ASSERT_NE(cell, nullptr);
    cell->textView()->setText(QStringLiteral("卖家拒绝退款，但蜜桔有一半已经坏了"));
    pf::TableView *table = page->tableView();
    // Content height less visible height is the lowest offset, which brings the submit button into
    // the picture.
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->bounds().height()));
    settled();
    writeShot(QStringLiteral("order-acts-complaint"));
    // The complaint set above is 17 characters long with its comma, so 17/100 shows that the
    // header follows the text.
    EXPECT_TRUE(shows({QStringLiteral("3件商品  共计：25.50元"), QStringLiteral("申诉理由（17/100）"),
                       QStringLiteral("提交申诉"), QStringLiteral("去年的冬枣")}));
    EXPECT_EQ(page->submitButton()->frame().height(), 45);
    // The button's frame is relative to its parent. Its bounds are converted to the page's view so
    // that the bottom can be compared with the window height of 568.
    const QRectF button = page->submitButton()->convertRectTo(page->submitButton()->bounds(), page->view());
    EXPECT_LE(button.bottom(), 568) << "the button is in view";
}

TEST_F(OrderActionsScreenshotTest, ClosingWithThePickerUp)
{
    signIn(QStringLiteral("aming"));
    auto *page = byId<OrderClosedDetailViewController>("OrderClosedDetailViewController", QStringLiteral("9001"));
    // The picker's rows come from the fetched reasons, so all four must be there before row 2 can
    // be chosen.
    ASSERT_TRUE(waitUntil([page] { return page->form().reasons().size() == 4; }));
    settled();
    auto *reason = visibleCells<OrderClosedDetailTableViewCell>(page->tableView()).value(0);
    ASSERT_NE(reason, nullptr);
    // Asking the field for focus is what brings up the picker.
    reason->textField()->becomeFirstResponder();
    // The sheet slides in; it has arrived when its bottom meets the window's bottom.
    ASSERT_TRUE(waitUntil([page] { return page->pickerSheet()->frame().bottom() == 568; }));
    // Two steps are needed: this one turns the wheel, and the next tells the page, which then
    // fills in the reason field.
    page->pickerView()->selectRow(2, 0, false); // as the seller turns the wheel
    page->didSelectRow(page->pickerView(), 2, 0);
    settled();
    writeShot(QStringLiteral("order-acts-closing-picker"));
    // A wheel of 162 under a bar of 44 makes 206, so the sheet starts at 568 - 206 = 362.
    EXPECT_EQ(page->pickerSheet()->frame(), QRectF(0, 568 - 162 - 44, 320, 162 + 44)) << "the wheel under its 完成 bar";
    EXPECT_EQ(page->pickerView()->selectedRowInComponent(0), 2);
    EXPECT_EQ(reason->textField()->text(), QStringLiteral("联系不上买家"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("选择关闭理由"), QStringLiteral("提交"), QStringLiteral("完成")}));
    EXPECT_TRUE(shows({QStringLiteral("给买家留言（0/100）")}));
}

TEST_F(OrderActionsScreenshotTest, ABatchWithItsTotal)
{
    signIn(QStringLiteral("aming"));
    auto *page = byId<ReceivedGroupOrderBatchViewController>("ReceivedGroupOrderBatchViewController", QStringLiteral("9050"));
    // The page is given this title from outside; it is looked for in the picture below.
    page->setGroupSegmentedTitle(QStringLiteral("全部"));
    // The first page holds 10 sub-orders. Waiting for the refresh to end as well keeps its header
    // out of the picture.
    ASSERT_TRUE(waitUntil([page] {
        uitest::settle();
        return page->subOrders().size() == 10 && !page->isRefreshing();
    }));
    settled();
    writeShot(QStringLiteral("order-acts-batch-first-page"));
    EXPECT_TRUE(shows({QStringLiteral("已成团"), QStringLiteral("全部"), QStringLiteral("杨梅团购（十斤装）"),
                       QStringLiteral("￥9.90x1件商品"), QStringLiteral("共计: 9.90")}));

    // Calls the footer's handler directly to fetch the next page, with no need to drag the table
    // to its end.
    page->refreshFooterDidTriggerRefresh(page->tableFooterView());
    // The second page adds two sub-orders to the ten. The count alone is not enough, as the footer
    // may still be busy.
    ASSERT_TRUE(waitUntil([page] {
        uitest::settle();
        return page->subOrders().size() == 12 && !page->isFetchingMore();
    }));
    uitest::settle();
    page->tableView()->scrollToRowAtIndexPath(pf::IndexPath(14, 0), pf::TableView::ScrollPosition::Bottom, false);
    settled();
    writeShot(QStringLiteral("order-acts-batch-total"));
    // 24 × 9.90 = 237.60, the total over the batch, where the first picture showed one sub-order's
    // 9.90.
    EXPECT_TRUE(shows({QStringLiteral("￥9.90x24件商品 共计: 237.60元"), QStringLiteral("如您支持配送")}));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("确认订单")}));
}

} // namespace
