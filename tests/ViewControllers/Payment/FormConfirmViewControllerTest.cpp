/*
 * Drives the order confirmation screen through its rows, buttons, notifications and keyboard, and
 * checks both what it shows and what it sends to the sample server. A test signs in, opens the
 * screen, waits for it to load, acts, and then compares the screen with the fixture's records:
 * placeRequests() for what was sent, placed for announced orders, payment for the online payment
 * screen. These records grow during a test, so a test that places several orders compares against
 * counts taken beforehand. Effects that need the event loop are checked behind waitUntil or
 * settle, while a check placed directly after an action requires the effect to be immediate.
 */
#include "ViewControllers/Payment/FormConfirmTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryMembers.h"
#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Commerce/OrderPlacementVerdict.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "ViewControllers/Payment/DiscountCodeVerifyCell.h"
#include "ViewControllers/Payment/FormConfirmTextViewTableViewCell.h"
#include "ViewControllers/Payment/FormConfirmVerifyTableViewCell.h"
#include "ViewControllers/Payment/OnlinePaymentOffer.h"
#include "ViewControllers/Payment/PhoneVerificationNotifications.h"
#include "ViewControllers/Payment/PhoneVerificationViewController.h"
#include "ViewControllers/Payment/PlacedOrderDetailViewController.h"
#include "ViewControllers/Payment/ProductHeaderView.h"
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"
#include "UICommon/Cells/KeysValuesCellView.h"
#include "UIUtils/Text/AttributedText.h"
#include "support/LostAnswer.h"

#include "sample/ReplyHold.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <type_traits>

namespace {

using confirmtest::FormConfirmTest;
using sample::Fault;

// Flattens the sections into one list, in section order and then row order. Rows without text stay
// in as empty strings, so a comparison also fixes the position of a row such as the memo.
QStringList rowTexts(FormConfirmViewController *screen)
{
    QStringList texts;
    for (const auto &section : screen->dataSource().dataSource())
        for (const auto &row : section->rows)
            texts << row->text;
    return texts;
}

// Finds the first cell of the given class among those on screen and returns null when there is
// none, so callers assert before using it. Asking for a DiscountCodeVerifyCell also moves the
// table, which matters to a test that records the content offset.
template <typename Cell>
Cell *visibleCell(FormConfirmViewController *screen)
{
    // The code cell is looked for in the first row of the last section, which can lie below the
    // visible part. visibleCells() would then not contain it, so the table is scrolled there
    // first, without animation.
    if (std::is_same_v<Cell, DiscountCodeVerifyCell>) {
        pf::TableView *table = screen->tableView();
        table->scrollToRowAtIndexPath(pf::IndexPath(table->numberOfSections() - 1, 0), pf::TableView::ScrollPosition::Bottom,
                                      false);
        // Lets the scroll take effect before the visible cells are read.
        uitest::settle();
    }
    for (pf::TableViewCell *cell : screen->tableView()->visibleCells())
        if (auto *found = qobject_cast<Cell *>(cell))
            return found;
    return nullptr;
}

TEST_F(FormConfirmTest, TheShopsReplyPrefillsTheBuyersContactAndTheTableShowsWaysProductsAndTotals)
{
    signIn(QStringLiteral("aming"));
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    ASSERT_TRUE(waitUntil([this] { return toastText().isNull(); })) << "the busy toast goes with the reply";

    EXPECT_EQ(screen->phone(), QStringLiteral("13800002001")) << "his last order with the shop";
    EXPECT_EQ(screen->phoneStatus(), QStringLiteral("修改手机"));
    EXPECT_EQ(screen->addr(), QStringLiteral("城南桂花巷"));
    // The order is phone, address, memo (empty here), two payment ways, two delivery ways, the
    // products, and the total. With no discount, 共计 is the only totals row.
    EXPECT_EQ(rowTexts(screen), (QStringList{"13800002001", "城南桂花巷", "", "货到付款", "在线支付", "商家配送",
                                             "到店自提", "招牌骨汤面", "凉拌黄瓜", "共计"}))
        << "the set chosen 0 times is not listed";
    const FormConfirmSections::Built &rows = screen->rows();
    EXPECT_EQ(rows.phoneRow->cellClass(), QStringLiteral("FormConfirmVerifyTableViewCell"));
    // Only the first line, the delivery area, is pinned down; whatever follows the line break may
    // change without failing here.
    EXPECT_TRUE(rows.sellerDeliveryRow->attributedDetailText->string().startsWith("配送范围:桂花巷、城南一带\n"));
    EXPECT_EQ(rows.buyerDeliveryRow->detailText, QStringLiteral("城北新村3栋"));
    EXPECT_TRUE(isSelected(screen, rows.onlineRow)) << "online payment preselected when usable";
    EXPECT_TRUE(isSelected(screen, rows.sellerDeliveryRow));

    // Two bowls at 18.00 and one side dish at 6.00: 2 * 1800 + 600 = 4200 cents, which the bar
    // prints as 42.00.
    EXPECT_EQ(screen->turnover(), Money::fromCents(4200));
    EXPECT_EQ(screen->bottomBar()->priceLabel()->text(), QStringLiteral("共计 42.00"));
    // The two frames must meet without gap or overlap: the table starts at 64 and is 459 high, so
    // it ends at 523, where the bar begins. The bar's 45 then reach down to 568.
    EXPECT_EQ(screen->bottomBar()->frame(), QRectF(0, 523, 320, 45));
    EXPECT_EQ(screen->tableView()->frame(), QRectF(0, 64, 320, 459)) << "between the bar and the navigation bar";
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(screen->view(), {"确认下单", "13800002001", "修改手机",
                                                                        "选择付款方式", "在线支付", "选择配送方式"}));
}

TEST_F(FormConfirmTest, TheOnlineRowSaysWhyOnlinePaymentCannotBeUsedAndThenCannotBeChosen)
{
    // Each case takes away one condition and leaves the others in place, so the suffix can be
    // traced to a single cause. In the second case the app and the client both agree, and only the
    // shop differs.
    struct Case {
        const char *shop;
        bool appAllows;
        bool weChat;
        QString suffix;
    } cases[] = {
        {"6002", false, true, OnlinePaymentOffer::AppRefusesSuffix},
        {"6004", true, true, OnlinePaymentOffer::ShopRefusesSuffix},
        {"6002", true, false, OnlinePaymentOffer::NoClientSuffix},
    };
    signIn(QStringLiteral("aming"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.suffix.toStdString());
        // Set before the screen is created, so that the offer is already in force when the rows
        // are first built.
        setPayment(c.appAllows, c.weChat);
        auto *screen = open(new FormConfirmViewController(QString::fromLatin1(c.shop), {{"8003", 1}},
                                                          {product("8003", "招牌骨汤面", 1800)}));
        ASSERT_TRUE(loaded(screen));
        const auto online = screen->rows().onlineRow;
        EXPECT_EQ(online->text, QStringLiteral("在线支付") + c.suffix);
        EXPECT_TRUE(online->textColor.isValid()) << "in the secondary colour";
        // With online payment unusable the preselection falls to cash, so the buyer still starts
        // with a valid way.
        EXPECT_TRUE(isSelected(screen, screen->rows().cashRow));
        // The tap must change neither the selection nor isPayOnline(), which is what decides how
        // the order is placed.
        tapRow(screen, online);
        EXPECT_FALSE(isSelected(screen, online));
        EXPECT_FALSE(screen->isPayOnline());
    }
}

TEST_F(FormConfirmTest, TheBuyersCashAndSelfPickUpSurviveAVerifiedPhone)
{
    signIn(QStringLiteral("aming"));
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    // Both choices are the opposite of the preselected ones (online and seller delivery), so a
    // rebuild that went back to the defaults would show up below. The third tap repeats the first
    // to prove that a tap selects and does not toggle.
    tapRow(screen, screen->rows().cashRow);
    tapRow(screen, screen->rows().buyerDeliveryRow);
    tapRow(screen, screen->rows().cashRow);
    EXPECT_TRUE(isSelected(screen, screen->rows().cashRow)) << "the chosen row stays chosen when tapped again";
    EXPECT_FALSE(isSelected(screen, screen->rows().onlineRow));
    EXPECT_FALSE(isSelected(screen, screen->rows().sellerDeliveryRow));

    auto *phoneCell = visibleCell<FormConfirmVerifyTableViewCell>(screen);
    ASSERT_NE(phoneCell, nullptr);
    phoneCell->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    // The pointer from the cast serves as the condition: it is null until the verification screen
    // is on top. That also makes the static_cast below valid.
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<PhoneVerificationViewController *>(stack->topViewController()); }));
    EXPECT_EQ(static_cast<PhoneVerificationViewController *>(stack->topViewController())->phone(),
              QStringLiteral("13800002001"));

    // Stands in for a completed verification, with the new number as the notification's object.
    // The number differs from the prefilled one in its last digit, so the wait below cannot
    // succeed on the old row.
    pf::NotificationCenter::defaultCenter().post(PhoneVerificationViewControllerDidVerifyNotification,
                                                 QStringLiteral("13800002002"));
    // Two things have to happen, in whichever order: the verification screen leaves the stack and
    // the phone row takes the new number. Settling inside the condition gives both a chance on
    // each try.
    ASSERT_TRUE(waitUntil([&] {
        uitest::settle();
        return stack->topViewController() == screen && screen->rows().phoneRow->text == QStringLiteral("13800002002");
    }));
    EXPECT_EQ(screen->rows().phoneRow->detailText, QStringLiteral("已验证手机"));
    EXPECT_FALSE(screen->shouldVerifyPhone());
    // rows() is read again after the rebuild instead of keeping row pointers from before it, so
    // the selection is checked on the rows the screen uses now.
    EXPECT_TRUE(isSelected(screen, screen->rows().cashRow)) << "the rebuild keeps the buyer's way";
    EXPECT_TRUE(isSelected(screen, screen->rows().buyerDeliveryRow));
    EXPECT_FALSE(screen->isPayOnline());
    EXPECT_FALSE(screen->isSellerDelivery());

    // The cell is looked up again for the same reason: phoneCell was found before the rows were
    // rebuilt.
    visibleCell<FormConfirmVerifyTableViewCell>(screen)->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    EXPECT_EQ(stack->topViewController(), screen) << "a verified phone's button does nothing";
}

TEST_F(FormConfirmTest, ACashOrderGoesOnceWithAlignedListsAndIsAnnouncedWithItsOrder)
{
    signIn(QStringLiteral("aming"));
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    tapRow(screen, screen->rows().cashRow);
    tapRow(screen, screen->rows().buyerDeliveryRow);

    pf::Button *confirm = screen->bottomBar()->button();
    // The two taps follow each other with no event processing asked for in between, so the second
    // one arrives while the first order is still under way.
    confirm->sendActionsForControlEvents(pf::Control::TouchUpInside);
    confirm->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; }));
    // The announcement alone does not prove that one request was sent. Settling gives a stray
    // second request time to arrive before the count is taken.
    uitest::settle();
    ASSERT_EQ(placeRequests().size(), 1) << "a second tap while the order is placed sends nothing";

    const sample::RecordedRequest sent = placeRequests().first();
    EXPECT_EQ(sent.param("itemId"), QStringLiteral("6002"));
    EXPECT_EQ(sent.param("rev"), screen->form()->rev);
    // The lists are matched by position: the first entries say product 8003, amount 2, type 0, and
    // the second ones 8011, 1, 0. Dropping or reordering an entry in one list alone would order
    // the wrong amounts. Ids and amounts are joined by semicolons, types by commas.
    EXPECT_EQ(sent.param("pids"), QStringLiteral("8003;8011"));
    EXPECT_EQ(sent.param("amounts"), QStringLiteral("2;1"));
    EXPECT_EQ(sent.param("types"), QStringLiteral("0,0"));
    EXPECT_FALSE(sent.hasParam("pay")) << "cash sends no pay";
    EXPECT_FALSE(sent.hasParam("codes"));
    EXPECT_TRUE(sent.hasParam("sec"));
    // The whole object is compared, so an extra key fails as well as a missing one. Self pick-up
    // is sent as self = "1", and an empty memo is still sent.
    const QJsonObject form = QJsonDocument::fromJson(sent.param("data").toUtf8()).object();
    EXPECT_EQ(form, (QJsonObject{{"tel", "13800002001"}, {"addr", "城南桂花巷"}, {"memo", ""}, {"self", "1"}}));

    ASSERT_TRUE(placed.first());
    EXPECT_FALSE(placed.first()->orderId.isEmpty());
    EXPECT_FALSE(screen->isPlacing());
}

TEST_F(FormConfirmTest, AJustPlacedOrdersPageShowsItsStatusAndPaymentWay)
{
    signIn(QStringLiteral("aming"));
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    tapRow(screen, screen->rows().cashRow);
    screen->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; }));

    // As the opener does: the order's page, made with the order just placed.
    auto *page = new PlacedOrderDetailViewController;
    page->setOrder(placed.first());
    stack->pushViewController(page, false);
    // The products section is null until the page has built its rows, and the header is read from
    // it, so the test has to wait here.
    ASSERT_TRUE(waitUntil([page] { uitest::settle(); return page->productsSection() != nullptr; }));
    const auto *header = qobject_cast<ProductHeaderView *>(page->productsSection()->headerView());
    ASSERT_NE(header, nullptr);
    QStringList status;
    // All keys are collected before all values. With a single pair the result is the caption
    // followed by its text. Each text is trimmed, so padding around it does not count.
    for (const QVariantList &texts : {header->keysValuesCellView()->keys(), header->keysValuesCellView()->values()})
        for (const QVariant &text : texts)
            status << text.value<AttributedText>().string().trimmed();
    EXPECT_EQ(status, (QStringList{"订单状态", "待确认"}));
    QHash<QString, QString> facts;
    for (const auto &section : page->dataSource().dataSource())
        for (const auto &row : section->rows)
            facts.insert(row->text, row->attributedDetailText ? row->attributedDetailText->string() : row->detailText);
    // The facts are keyed by row text, so this lookup does not depend on where the row stands.
    // Where a row has an attributed detail, that one is taken in place of the plain text.
    EXPECT_EQ(facts.value(QStringLiteral("支付方式")), QStringLiteral("货到付款"));
    stack->popViewController(false);

    // Online, the payment screen gets an order waiting for its payment.
    screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    // No payment row is tapped this time: the new screen starts with online payment preselected,
    // and confirming therefore leads to the payment screen.
    screen->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    // payment is tested before its order is read, since neither is there until the placing has
    // been answered.
    ASSERT_TRUE(waitUntil([this] { return payment && payment->order; }));
    EXPECT_EQ(payment->order->status, 2);
    EXPECT_EQ(payment->order->statusMessage, QStringLiteral("待付款"));
    EXPECT_EQ(payment->order->payStatusMessage, QStringLiteral("未支付"));
}

TEST_F(FormConfirmTest, AnOnlineOrderOpensThePaymentScreenAndRelaysItsAnnouncement)
{
    signIn(QStringLiteral("aming"));
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    screen->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return payment && payment->order; }));
    EXPECT_TRUE(placed.isEmpty()) << "announced only when the payment screen reports";
    const sample::RecordedRequest sent = placeRequests().first();
    EXPECT_EQ(sent.param("pay"), QStringLiteral("1"));
    // Seller delivery was left preselected, and it is sent as toHome = "1", where the self pick-up
    // order sends self instead.
    EXPECT_EQ(QJsonDocument::fromJson(sent.param("data").toUtf8()).object().value("toHome"), QStringLiteral("1"));

    const std::shared_ptr<JurvanOrder> paid = payment->order;
    // Plays the payment screen's part by posting its notification. The check follows without a
    // wait, so the relay has to happen during the post itself.
    pf::NotificationCenter::defaultCenter().post(OrderOnlinePaymentViewControllerDidPlaceOrderNotification,
                                                 QVariant::fromValue(paid));
    ASSERT_EQ(placed.size(), 1);
    // Compares shared pointers, so the very order object from the payment screen must be passed
    // on, not a copy with equal fields.
    EXPECT_EQ(placed.first(), paid);
    // The same announcement again must find the screen no longer relaying; otherwise one order
    // would be announced twice.
    pf::NotificationCenter::defaultCenter().post(OrderOnlinePaymentViewControllerDidPlaceOrderNotification,
                                                 QVariant::fromValue(paid));
    EXPECT_EQ(placed.size(), 1) << "relayed once";
}

TEST_F(FormConfirmTest, ALostReplyToThePlacingGoesOnWithTheOrderTheServerMadeAndNeverPlacesASecond)
{
    signIn(QStringLiteral("aming"));
    // All rounds share one server and one set of records, so each round measures its own growth:
    // the newest order id, the number of placings and the number of announcements are noted before
    // the tap.
    for (const LostAnswer &lost : LostAnswers) {
        SCOPED_TRACE(lost.moment);
        const LostAnswerClock clock(lost, server, QStringLiteral("/api/order/place"));
        FormConfirmViewController *screen = openNoodleShop();
        ASSERT_TRUE(loaded(screen));
        tapRow(screen, screen->rows().cashRow);
        const QString before = newestOrderId();
        const qsizetype placings = placeRequests().size();
        const qsizetype announced = placed.size();
        // Limited to one use, so that only this placing loses its answer and the next round starts
        // with a working path.
        server.faults().inject(QStringLiteral("/api/order/place"), Fault::of(lost.fault).limitedTo(1));

        pf::Button *confirm = screen->bottomBar()->button();
        confirm->sendActionsForControlEvents(pf::Control::TouchUpInside);
        // When the loss is silent the screen gets no sign of failure. The order already exists on
        // the server, yet the screen must go on showing its placing text until its own time limit
        // ends the wait.
        if (lost.silent()) {
            ASSERT_TRUE(waitUntil([&] { return newestOrderId() != before; })) << "the server made the order";
            EXPECT_EQ(toastText(), FormConfirmViewController::PlacingText) << "still waiting for the answer";
        }
        ASSERT_TRUE(clock.outwait(FormConfirmViewController::kAnswerBound));
        ASSERT_TRUE(waitUntil([&] { return placed.size() == announced + 1; }));
        ASSERT_TRUE(placed.last());
        // Both comparisons are needed: the order must be newer than what existed before the tap,
        // and it must be the server's latest. Announcing an earlier order from the same shop would
        // fail the first one.
        EXPECT_NE(placed.last()->orderId, before);
        EXPECT_EQ(placed.last()->orderId, newestOrderId()) << "the order the server made is the one announced";
        EXPECT_EQ(placed.last()->productAmount, (QHash<QString, qint32>{{"8003", 2}, {"8011", 1}}));

        // A further tap after the order was recovered must not place again. Counted from before
        // the round, the total stays at one more placing and one more announcement.
        confirm->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
        EXPECT_EQ(placeRequests().size(), placings + 1) << "one confirmation, one order";
        EXPECT_EQ(placed.size(), announced + 1);
    }
}

TEST_F(FormConfirmTest, AfterALostReplyANewPlacingIsMadeOnlyWhenTheBuyerToldThatTheOrderMayExistAsksForIt)
{
    signIn(QStringLiteral("aming"));
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    tapRow(screen, screen->rows().cashRow);
    pf::Button *confirm = screen->bottomBar()->button();

    // Made, but the answer is lost and the orders cannot be had: the screen says it is checking,
    // and the next tap asks the orders again instead of placing anew.
    {
        // The hold lives only inside these braces. The placing has reached the server and both
        // faults are set before it is destroyed, so the faults meet this placing and the order
        // lookup that follows it, not the requests made while the screen was loading.
        sample::ReplyHold placing(server, QStringLiteral("/api/order/place"));
        confirm->sendActionsForControlEvents(pf::Control::TouchUpInside);
        ASSERT_TRUE(waitUntil([this] { return placeRequests().size() == 1; }));
        server.faults().inject(QStringLiteral("/api/order/place"), Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
        server.faults().inject(QStringLiteral("/api/order/orders"), Fault::of(Fault::Kind::ServerError).limitedTo(1));
    }
    ASSERT_TRUE(waitUntil([] { return shownAlert() && shownAlert()->message() == FormConfirmViewController::UncheckedText; }));
    // The screen still counts as placing although the alert is up: the outcome is unknown, and
    // becoming ready again would let the next tap place a second order.
    EXPECT_TRUE(screen->isPlacing());
    EXPECT_TRUE(placed.isEmpty());
    answerAlert(FormConfirmViewController::LookLaterTitle);
    // The fault on the orders list was good for one use, so this second lookup succeeds and finds
    // the order. placed grows while the number of placings stays at 1.
    confirm->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; }));
    EXPECT_EQ(placeRequests().size(), 1) << "one placing, one order";
    EXPECT_EQ(placed.first()->orderId, newestOrderId());
}

TEST_F(FormConfirmTest, ACountTheProductDoesNotAllowNeverLeavesAndTheBuyerIsToldWhy)
{
    // The count is a QVariant so that a case can carry a negative number as well as one beyond 32
    // bits.
    struct Case {
        QVariant count;
        QString total; // what the rows show: a count below 1 is no row
        QString toast;
    } cases[] = {
        {-3, QStringLiteral("共计 6.00"), QStringLiteral("商品数量有误: 招牌骨汤面")},
        {qint64(3000000000), QStringLiteral("共计 54000000006.00"), QStringLiteral("商品库存不足,剩余100件: 招牌骨汤面")},
    };
    signIn(QStringLiteral("aming"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.toast.toStdString());
        auto *screen = open(new FormConfirmViewController(QStringLiteral("6002"), {{"8003", c.count}, {"8011", 1}},
                                                          {product("8003", "招牌骨汤面", 1800), product("8011", "凉拌黄瓜", 600)}));
        ASSERT_TRUE(loaded(screen));
        EXPECT_EQ(screen->bottomBar()->priceLabel()->text(), c.total) << "never a wrapped count";
        screen->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        // Read directly after the tap: the count is refused on the screen itself, before a request
        // could be answered. The settle that follows leaves time for a request that should not
        // have been sent.
        EXPECT_EQ(toastText(), c.toast);
        uitest::settle();
        EXPECT_TRUE(placeRequests().isEmpty());
        EXPECT_FALSE(screen->isPlacing());
    }
}

TEST_F(FormConfirmTest, ARefusedOrOrderlessReplyShowsItsTextAndLeavesTheScreenReady)
{
    // The product id selects the sample server's answer, so each case needs only an id and the
    // refusal text expected in the toast.
    struct Case {
        const char *productId;
        QString toast;
    } cases[] = {
        {"92001", QStringLiteral("店铺休息中，暂不接单")},
        {"92003", QStringLiteral("库存不足")},
    };
    signIn(QStringLiteral("aming"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.productId);
        auto *screen = open(new FormConfirmViewController(QStringLiteral("6002"), {{c.productId, 1}},
                                                          {product(c.productId, "面", 100)}));
        ASSERT_TRUE(loaded(screen));
        screen->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        ASSERT_TRUE(waitUntil([&] { return toastText() == c.toast; }));
        // A refusal settles the matter, so the screen is ready for another try. The accepted reply
        // without an order further down is the contrary case, where isPlacing() stays true.
        EXPECT_FALSE(screen->isPlacing());
        EXPECT_TRUE(placed.isEmpty());
        EXPECT_FALSE(payment);
    }
    // Accepted without an order: it may exist all the same, and the buyer is told so.
    auto *orderless = open(new FormConfirmViewController(QStringLiteral("6002"), {{"92002", 1}}, {product("92002", "面", 100)}));
    ASSERT_TRUE(loaded(orderless));
    orderless->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return shownAlert() && shownAlert()->message() == FormConfirmViewController::MayBePlacedText; }));
    EXPECT_TRUE(orderless->isPlacing());
    EXPECT_TRUE(placed.isEmpty());
    answerAlert(FormConfirmViewController::LookLaterTitle);
    signIn(QStringLiteral("xiaobian")); // no order anywhere and no phone of his own: nothing to prefill
    auto *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    // The placings made earlier in this test are already on record, so the check at the end is for
    // no increase, not for an empty list.
    const qsizetype before = placeRequests().size();
    screen->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(toastText(), QStringLiteral("请先验证手机号"));
    // The phone row uses another cell class when there is no number to show; a prefilled number
    // gets FormConfirmVerifyTableViewCell.
    EXPECT_EQ(screen->rows().phoneRow->cellClass(), QStringLiteral("FormConfirmLeftVerifyTableViewCell"));
    EXPECT_EQ(placeRequests().size(), before);
}

TEST_F(FormConfirmTest, AGroupBuyTakesAShareCodeAndShowsItsNoticeOnceBeforeTheOrder)
{
    signIn(QStringLiteral("xiaoyu"));
    FormConfirmViewController *screen = openGroupBuy();
    ASSERT_TRUE(loaded(screen));
    // The invitations are waited for separately, because the screen counting as loaded does not
    // show that their number has arrived.
    ASSERT_TRUE(waitUntil([screen] { return screen->inviteCount() == 3; }));
    EXPECT_EQ(screen->bottomBar()->shareStatLabel()->text(),
              QStringLiteral("累计邀请3人购买，团购结束后您本次拼团订单预计将返￥15.00"));
    EXPECT_EQ(screen->rows().sellerDeliveryRow->attributedDetailText->string().section('\n', 0, 0),
              QStringLiteral("配送范围:云溪城区")) << "the group product's own area";

    auto *codeCell = visibleCell<DiscountCodeVerifyCell>(screen);
    ASSERT_NE(codeCell, nullptr);
    codeCell->textField()->setText(QStringLiteral("YX8006"));
    codeCell->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([screen] { return !screen->discount().isZero(); }));
    EXPECT_EQ(screen->discountCode(), QStringLiteral("YX8006"));
    EXPECT_EQ(screen->bottomBar()->priceLabel()->text(), QStringLiteral("共计 131.00 优惠 5.00"));
    // An accepted code adds two rows to the totals, the amount before the discount and the
    // discount itself, ahead of 共计. Only the last three rows are compared.
    EXPECT_EQ(rowTexts(screen).mid(rowTexts(screen).size() - 3), (QStringList{"订单金额", "优惠", "共计"}));

    // Looked up again because the accepted code has changed the rows; this also scrolls the cell
    // back into view.
    codeCell = visibleCell<DiscountCodeVerifyCell>(screen);
    codeCell->textField()->setText(QStringLiteral("WRONG1"));
    codeCell->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->message(), QStringLiteral("分享码无效"));
    // The alert has to be gone before the order is confirmed. The next wait accepts any alert, and
    // would otherwise end at once on this one.
    pf::OverlayDialog::dismissAllAsCancelled();
    EXPECT_EQ(screen->discountCode(), QStringLiteral("YX8006")) << "a refused code leaves the accepted one";

    screen->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->message(), FormConfirmViewController::GroupNoticeText);
    // The key is already stored while the notice is still open, so the notice counts as shown
    // before the buyer answers it.
    EXPECT_EQ(pf::UserDefaults::standardUserDefaults().stringForKey(FormConfirmViewController::GroupNoticeKey), "1");
    uitest::settle();
    EXPECT_TRUE(placeRequests().isEmpty()) << "the order waits for 我知道了";
    // Hands the button press straight to the screen's handler. Only now does the order go out, and
    // the payment screen opens with it.
    screen->clickedButtonAtIndex(shownAlert(), 0);
    ASSERT_TRUE(waitUntil([this] { return payment && payment->order; }));
    const sample::RecordedRequest sent = placeRequests().first();
    EXPECT_EQ(sent.param("codes"), QStringLiteral("YX8006"));
    // The group product is sent with type 2, where the shop's products go out with type 0.
    EXPECT_EQ(sent.param("types"), QStringLiteral("2"));
    EXPECT_EQ(sent.param("pay"), QStringLiteral("1"));
}

TEST_F(FormConfirmTest, AShopThatCannotBeLoadedLeavesProductsAndTotalsAndNoShopIdLeaves)
{
    signIn(QStringLiteral("aming"));
    auto *missing = open(new FormConfirmViewController(QStringLiteral("6999"), {{"8003", 1}},
                                                       {product("8003", "招牌骨汤面", 1800)}));
    ASSERT_TRUE(waitUntil([this] { return toastText() == QStringLiteral("获取数据失败"); }));
    uitest::settle();
    EXPECT_FALSE(missing->form()) << "the refusal envelope makes no shop";
    // Without a form there are no contact, payment or delivery rows. Products and total come from
    // what the screen was given on opening, so they remain.
    EXPECT_EQ(rowTexts(missing), (QStringList{"招牌骨汤面", "共计"}));
    EXPECT_EQ(stack->topViewController(), missing);

    auto *none = open(new FormConfirmViewController(QString(), {}, {}));
    EXPECT_EQ(toastText(), QStringLiteral("数据异常"));
    // Only the address of none is compared. The screen may be destroyed once it leaves the stack,
    // so nothing is read from it here.
    ASSERT_TRUE(waitUntil([&] { return stack->topViewController() != none; })) << "it pops itself after the toast";
}

TEST_F(FormConfirmTest, TheKeyboardMakesRoomAndBringsTheEditedCodeIntoView)
{
    signIn(QStringLiteral("xiaoyu"));
    FormConfirmViewController *screen = openGroupBuy();
    ASSERT_TRUE(loaded(screen));
    auto *codeCell = visibleCell<DiscountCodeVerifyCell>(screen);
    ASSERT_NE(codeCell, nullptr);
    pf::TableView *table = screen->tableView();
    // Taken after visibleCell has scrolled to the code, so a later difference comes from the
    // keyboard and not from that scroll.
    const QPointF before = table->contentOffset();

    ASSERT_TRUE(codeCell->textField()->becomeFirstResponder());
    ASSERT_TRUE(waitUntil([table] { return table->contentInset().bottom() == pf::SimulatedKeyboard::kHeight; }));
    // The inset can reach its final value while the table is still moving, so positions are
    // measured only once the window is at rest.
    ASSERT_TRUE(uitest::waitForRest(&window()));
    const QRectF caret = codeCell->textField()->convertRectTo(codeCell->textField()->caretRect(), table);
    // Both rectangles are in the table's content coordinates. The visible part starts at the
    // content offset and loses the keyboard's height at its lower end, because the table itself
    // does not shrink.
    const QRectF visible(table->contentOffset(),
                         QSizeF(table->bounds().width(), table->bounds().height() - pf::SimulatedKeyboard::kHeight));
    EXPECT_TRUE(visible.contains(caret)) << "the caret is above the keyboard";
    EXPECT_NE(table->contentOffset(), before);

    pf::NotificationCenter::defaultCenter().post(FormConfirmViewControllerRequestResignFirstResponderNotification);
    ASSERT_TRUE(waitUntil([table] { return table->contentInset().bottom() == 0; })) << "the room is given back";
    EXPECT_FALSE(codeCell->textField()->isFirstResponder());
}

TEST_F(FormConfirmTest, TheConfirmBarRidesOnTheKeyboardAndReturnOrATapOutsideEndsTheMemo)
{
    signIn(QStringLiteral("aming"));
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    const QRectF resting = screen->bottomBar()->frame();
    FormConfirmTextViewTableViewCell *memo = nullptr;
    // More than one row may use this cell class, so the cell is also matched against the memo row.
    // The pointer is kept for both rounds below.
    for (pf::TableViewCell *cell : screen->tableView()->visibleCells())
        if (auto *text = qobject_cast<FormConfirmTextViewTableViewCell *>(cell); text && text->row() == screen->rows().memoRow)
            memo = text;
    ASSERT_NE(memo, nullptr);

    for (const bool byReturn : {true, false}) {
        SCOPED_TRACE(byReturn ? "return" : "a tap outside");
        ASSERT_TRUE(memo->textView()->becomeFirstResponder());
        ASSERT_TRUE(uitest::waitForRest(&window()));
        const qreal keyboardTop = window().bounds().height() - pf::SimulatedKeyboard::kHeight;
        // Maps the bar's lower edge into window coordinates, the same ones keyboardTop is in, so
        // the bar has to sit exactly on the keyboard.
        EXPECT_EQ(screen->bottomBar()->mapTo(&window(), QPointF(0, screen->bottomBar()->bounds().height())).y(), keyboardTop)
            << "确认下单 stays above the keyboard";
        // The keys go to the inner editor, the widget that takes the typing, and not to the text
        // view around it.
        QTest::keyClicks(memo->textView()->editor(), QStringLiteral("mild"));
        if (byReturn) {
            writeShot(QStringLiteral("confirm-keyboard"));
            QTest::keyClick(memo->textView()->editor(), Qt::Key_Return);
        } else { // on the caption of the payment ways
            uitest::Finger(window()).tap(
                screen->tableView()->convertRectTo(screen->tableView()->rectForHeaderInSection(1), &window()).center());
        }
        ASSERT_TRUE(waitUntil([memo] { return !memo->textView()->isFirstResponder(); }));
        ASSERT_TRUE(uitest::waitForRest(&window()));
        EXPECT_EQ(screen->bottomBar()->frame(), resting) << "back on the bottom edge";
        // The memo is not cleared between rounds, so the second "mild" is appended to the first. A
        // line break left by Return would appear in either text.
        EXPECT_EQ(screen->memo(), byReturn ? QStringLiteral("mild") : QStringLiteral("mildmild")) << "no new line";
    }
}

// A new member's phone, proven by its code at registration, is the number of his first order: he
// is not asked to prove it again.
TEST_F(FormConfirmTest, APhoneRegisteredWithItsCodeIsTheFirstOrdersNumber)
{
    bool registered = false;
    JurvanSDLibraryMembers::executeCreateMemberWithPhoneNumber(QStringLiteral("13911112222"), QStringLiteral("yunxi123"),
                                                               QStringLiteral("123456"), QString(), QString(),
                                                               [&](const QVariantMap &) { registered = true; });
    // The account has to exist before it can sign in, so the test waits for the creation callback.
    ASSERT_TRUE(waitUntil([&] { return registered; }));
    signIn(QStringLiteral("13911112222"));
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    // This member has no earlier order, so the number can come only from his registration. It must
    // be treated like a prefilled one: changeable, with no request to verify it first.
    EXPECT_EQ(screen->phone(), QStringLiteral("13911112222"));
    EXPECT_EQ(screen->phoneStatus(), QStringLiteral("修改手机"));
    EXPECT_EQ(screen->rows().phoneRow->cellClass(), QStringLiteral("FormConfirmVerifyTableViewCell"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(screen->view(), {"13911112222", "修改手机"}));
}

} // namespace
