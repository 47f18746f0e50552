/*
 * Places orders whose answer gets lost and checks that the buyer ends up with exactly the orders
 * he asked for. Each test notes the newest order ids, makes the server store late, drop the
 * connection or lose its answer, and then taps confirm, reopens the screen or signs in again. A
 * placing of unknown outcome is kept in PendingOrderPlacings, and the app looks for its order
 * before it sends another. The count of place requests shows whether the app looked or placed
 * anew, while ordersMadeSince shows what the server really holds.
 */
#include "ViewControllers/Payment/FormConfirmTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/PendingOrderPlacings.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/Payment/PlacedOrderManagementViewController.h"
#include "ViewControllers/Registration/AccountNotifications.h"
#include "support/ScopedNow.h"

#include "sample/ReplyHold.h"

#include <chrono>

// The placings whose answer is lost in the windows a plain look cannot close: a store that comes
// late, a confirmation opened again, a device clock that is off, an older order of the same
// products, a look the server refuses, and a payment given up. Each counts the orders the server
// holds afterwards.
namespace {

using confirmtest::FormConfirmTest;
using sample::Fault;
using namespace std::chrono_literals;

// Faults, the reply hold and the product code's requests must agree on this path, or a fault would
// never strike.
const QString PlacePath = QStringLiteral("/api/order/place");

class OrderPlacingOutcomeTest : public FormConfirmTest
{
protected:
    // The noodle shop's confirmation, loaded, paid in cash.
    FormConfirmViewController *openCashConfirmation()
    {
        FormConfirmViewController *screen = openNoodleShop();
        EXPECT_TRUE(loaded(screen));
        tapRow(screen, screen->rows().cashRow);
        return screen;
    }
    // Returns once the tap has been handled, not when the server has answered, so callers wait for
    // the outcome they expect.
    static void tapConfirm(FormConfirmViewController *screen)
    {
        screen->bottomBar()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }
    // The alert is fetched anew on each try because it may not exist yet; the check for null comes
    // before its message is read.
    static bool alertSays(const QString &message)
    {
        return waitUntil([&message] { return shownAlert() && shownAlert()->message() == message; });
    }
};

TEST_F(OrderPlacingOutcomeTest, AStoreThatComesLateStaysUnknownUntilALaterLookFindsTheOrder)
{
    signIn(QStringLiteral("aming"));
    const QStringList before = newestOrderIds();
    FormConfirmViewController *screen = openCashConfirmation();
    // The order is stored 25 seconds late by the server's clock, so the look after the lost answer
    // finds nothing. The limit of one leaves later requests untouched.
    server.faults().inject(PlacePath, Fault::storedLate(25s).limitedTo(1));

    tapConfirm(screen);
    ASSERT_TRUE(alertSays(FormConfirmViewController::MayBePlacedText)) << "told that the order may exist";
    // The screen still counts as placing while the question is open, and no order has been passed
    // on.
    EXPECT_TRUE(screen->isPlacing());
    EXPECT_TRUE(placed.isEmpty());
    uitest::settle();
    answerAlert(FormConfirmViewController::LookLaterTitle);

    // 26 seconds take the server past the delay of 25, so the order now exists and the second tap
    // can find it.
    server.clock().advance(26);
    tapConfirm(screen);
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; }));
    // Still one request: the second tap looked for the order and did not send it again.
    EXPECT_EQ(placeRequests().size(), 1);
    EXPECT_EQ(ordersMadeSince(before), 1);
    EXPECT_EQ(placed.first()->orderId, newestOrderId());
    // A new PendingOrderPlacings is made for each check, so the entries are kept outside the
    // object and can be seen from any screen.
    EXPECT_TRUE(PendingOrderPlacings().entries().isEmpty()) << "settled";
}

// The unknown placing has to outlive the screen that made it. Three confirmations of the same
// products are opened, and together they must send one request and make one order.
TEST_F(OrderPlacingOutcomeTest, AConfirmationOpenedAgainSettlesTheUnknownPlacingOfTheSameProductsFirst)
{
    signIn(QStringLiteral("aming"));
    const QStringList before = newestOrderIds();
    FormConfirmViewController *first = openCashConfirmation();
    server.faults().inject(PlacePath, Fault::storedLate(25s).limitedTo(1));
    tapConfirm(first);
    ASSERT_TRUE(alertSays(FormConfirmViewController::MayBePlacedText));
    answerAlert(FormConfirmViewController::LookLaterTitle);
    // Takes the first confirmation off the stack, so what the second one knows cannot come from
    // it.
    stack->popViewController(false);
    uitest::settle();

    // Not made yet: the new confirmation tells so instead of placing at once.
    FormConfirmViewController *second = openCashConfirmation();
    tapConfirm(second);
    ASSERT_TRUE(alertSays(FormConfirmViewController::MayBePlacedText));
    // The second confirmation was tapped for the first time and yet sent nothing; the alert came
    // from looking for the earlier order.
    EXPECT_EQ(placeRequests().size(), 1);
    answerAlert(FormConfirmViewController::LookLaterTitle);

    // Made late: the next confirmation goes on with it.
    server.clock().advance(26);
    FormConfirmViewController *third = openCashConfirmation();
    tapConfirm(third);
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; }));
    EXPECT_EQ(placeRequests().size(), 1);
    EXPECT_EQ(ordersMadeSince(before), 1);
    EXPECT_EQ(placed.first()->orderId, newestOrderId());
}

// Here no confirmation is tapped again: opening the order list is enough to match the late order
// with the pending entry and remove it.
TEST_F(OrderPlacingOutcomeTest, TheBuyersOrderListSettlesAnUnknownPlacingItShows)
{
    signIn(QStringLiteral("aming"));
    FormConfirmViewController *screen = openCashConfirmation();
    server.faults().inject(PlacePath, Fault::storedLate(25s).limitedTo(1));
    tapConfirm(screen);
    ASSERT_TRUE(alertSays(FormConfirmViewController::MayBePlacedText));
    answerAlert(FormConfirmViewController::LookLaterTitle);
    // Makes sure there is an entry to settle; without this check the final wait could succeed on a
    // list that was empty all along.
    ASSERT_EQ(PendingOrderPlacings().entries().size(), 1);

    server.clock().advance(26);
    stack->pushViewController(new PlacedOrderManagementViewController, false);
    EXPECT_TRUE(waitUntil([] {
        uitest::settle();
        return PendingOrderPlacings().entries().isEmpty();
    }));
}

TEST_F(OrderPlacingOutcomeTest, ADeviceClockAheadOfTheServersStillFindsTheOrderItsPlacingMade)
{
    signIn(QStringLiteral("aming"));
    const QStringList before = newestOrderIds();
    // The device runs three minutes ahead from before the screen opens, so the order's server time
    // lies before the moment the device believes it placed it. A look that took the device's time
    // as it is would pass over the order as too old.
    const ScopedNow aheadOfTheServer(QDateTime::currentDateTime().addSecs(3 * 60));
    FormConfirmViewController *screen = openCashConfirmation();
    // The order is stored at once but the answer never arrives, so the app has to find out for
    // itself.
    server.faults().inject(PlacePath, Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));

    tapConfirm(screen);
    ASSERT_TRUE(waitUntil([screen] { return !screen->isPlacing(); }));
    // Tapping again after the loss must lead to the order already made, which the single request
    // below confirms.
    tapConfirm(screen);
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; }));
    EXPECT_EQ(placeRequests().size(), 1);
    EXPECT_EQ(ordersMadeSince(before), 1);
}

// The reverse danger: two placings of the same products, where the second makes no order. Matching
// by products alone would report the first order as the result of the second.
TEST_F(OrderPlacingOutcomeTest, AnOlderOrderOfTheSameProductsIsNeverTakenForAPlacingThatMadeNone)
{
    signIn(QStringLiteral("aming"));
    const QStringList before = newestOrderIds();
    tapConfirm(openCashConfirmation());
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; }));
    const QString older = placed.first()->orderId;

    FormConfirmViewController *again = openCashConfirmation();
    // The connection drops without an order being stored, unlike the fault that stores first and
    // then drops.
    server.faults().inject(PlacePath, Fault::of(Fault::Kind::DropConnection).limitedTo(1));
    tapConfirm(again);
    ASSERT_TRUE(alertSays(FormConfirmViewController::MayBePlacedText));
    EXPECT_EQ(placed.size(), 1) << "the order of a minute ago is not this one";

    // The buyer, told, places again: one more order, his own choice.
    answerAlert(FormConfirmViewController::PlaceAgainTitle);
    // The second order must be a new one, so its id is compared with the older one and not just
    // counted.
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 2; }));
    EXPECT_NE(placed.last()->orderId, older);
    EXPECT_EQ(ordersMadeSince(before), 2);
}

TEST_F(OrderPlacingOutcomeTest, ALookRefusedForASignedOutBuyerLeadsToSignInAndLooksAgainAfterIt)
{
    signIn(QStringLiteral("aming"));
    const QStringList before = newestOrderIds();
    FormConfirmViewController *screen = openCashConfirmation();
    {
        // The reply is held until the closing brace. In between the request has reached the server
        // while its sender was still signed in, the token is removed and the fault is set; in
        // another order either the placing itself would be refused or its answer would get
        // through.
        sample::ReplyHold placing(server, PlacePath);
        tapConfirm(screen);
        ASSERT_TRUE(waitUntil([this] { return placeRequests().size() == 1; }));
        // The session ends while the order is on its way; its answer is lost.
        JurvanSDLibraryAccount::setToken(QString());
        server.faults().inject(PlacePath, Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
    }
    ASSERT_TRUE(waitUntil([] { return shownAlert() && shownAlert()->title() == QStringLiteral("请先登录"); }))
        << "led to sign-in";
    EXPECT_TRUE(placed.isEmpty());

    // The sign-in prompt is declined and the account restored directly, so the notification below
    // has to be posted by hand to tell the waiting confirmation.
    answerAlert(QStringLiteral("取消"));
    signIn(QStringLiteral("aming"));
    pf::NotificationCenter::defaultCenter().post(AccountLoginViewControllerDidLoginNotification);
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; })) << "looked again once signed in";
    EXPECT_EQ(placeRequests().size(), 1);
    EXPECT_EQ(ordersMadeSince(before), 1);
}

TEST_F(OrderPlacingOutcomeTest, APaymentGivenUpGoesOnToThePlacedOrderAndNeverOffersTheConfirmationAgain)
{
    signIn(QStringLiteral("aming"));
    const QStringList before = newestOrderIds();
    FormConfirmViewController *screen = openNoodleShop();
    ASSERT_TRUE(loaded(screen));
    // The noodle shop's confirmation starts with online payment, so no row is tapped here.
    ASSERT_TRUE(screen->isPayOnline());
    tapConfirm(screen);
    // The order exists before it is paid. Its id is copied now because the payment screen is about
    // to be popped.
    ASSERT_TRUE(waitUntil([this] { return payment && payment->order; }));
    const QString orderId = payment->order->orderId;

    // "是否放弃支付订单？" → "确认": the payment screen leaves unpaid.
    stack->popViewController(false);
    uitest::settle();
    ASSERT_TRUE(waitUntil([this] { return placed.size() == 1; })) << "the opener goes on to the order";
    EXPECT_EQ(placed.first()->orderId, orderId);

    // The confirmation is still there and can be tapped, but its order is made: neither a request
    // nor another order may follow.
    tapConfirm(screen);
    EXPECT_EQ(placeRequests().size(), 1);
    EXPECT_EQ(placed.size(), 1);
    EXPECT_EQ(ordersMadeSince(before), 1);
}

} // namespace
