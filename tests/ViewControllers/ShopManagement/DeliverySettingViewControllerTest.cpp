/*
 * Drives a shop's delivery settings screen against the sample server, from the rows on show to the
 * values stored. The tests set fields and switches, then leave with the navigation button, since
 * leaving is what validates and saves. Results are read in three places: the logged request, the
 * shop object shared with the screen, and a fresh fetch. A held reply or an injected fault must be
 * in place before the leaving tap, and an alert has to be answered or closed before the next step.
 */
#include "ViewControllers/ShopManagement/ShopManagementTestSupport.h"

#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/SwitchCell.h"
#include "ViewControllers/Seller/ShopManagement/DeliverySettingViewController.h"
#include "sample/ReplyHold.h"

namespace {

using Screen = DeliverySettingViewController;

class DeliverySettingViewControllerTest : public shopmanagementtest::ShopManagementScreenTest
{
protected:
    // The shop is set before the push and stays shared with the caller, so a test can watch the
    // same object to see when the screen writes to it. The plain root controller gives the screen
    // somewhere to return to.
    Screen *openSettings(const std::shared_ptr<JurvanShop> &shop)
    {
        auto *screen = new Screen;
        screen->setShop(shop);
        screen->setTitle(Screen::Title);
        open(new pf::ViewController);
        stack->pushViewController(screen, false);
        uitest::settle();
        return screen;
    }
    static void type(FieldEditCell *cell, const QString &text) { cell->textView()->setText(text); }
    static void flip(SwitchCell *cell, bool on)
    {
        // Sets the switch and then calls the cell's block by hand, so the screen reacts as it
        // would to a user's flip.
        cell->switcher()->setOn(on);
        cell->block()(cell);
        uitest::settle();
    }
    // Reads the title first and then closes every dialog, so the following step starts without
    // one. An empty result means no alert was up.
    QString alertTitle()
    {
        pf::AlertView *alert = shownAlert();
        const QString title = alert ? alert->title() : QString();
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
        return title;
    }
    qsizetype saves() { return requestsTo(QStringLiteral("order/setDelivery")).size(); }
};

TEST_F(DeliverySettingViewControllerTest, RowsFollowTheSwitchesAndTheLastWayCannotBeTurnedOff)
{
    const auto shop = fetchShop(QStringLiteral("79001"));
    Screen *screen = openSettings(shop);
    EXPECT_EQ(screen->cellData().size(), 6);
    EXPECT_EQ(screen->minAmountCell()->textView()->text(), QStringLiteral("20.00"));
    EXPECT_EQ(screen->areaCell()->textView()->text(), QStringLiteral("城关镇内"));
    EXPECT_FALSE(screen->panGestureRecognizerForPopViewController()->isEnabled()) << "no silent swipe-back";

    flip(screen->toHomeSwitcher(), false);
    // Turning home delivery off takes its own three rows away, 6 - 3 = 3: both switches and the
    // pick-up address remain.
    EXPECT_EQ(screen->cellData(), (QList<pf::View *>{screen->toHomeSwitcher(), screen->selfSwitcher(), screen->addressCell()}));
    // Pick-up is now the last way left, so switching it off is refused and the row count stays at
    // three.
    flip(screen->selfSwitcher(), false);
    EXPECT_EQ(alertTitle(), DeliverySettingRules::NoWayAtSwitchText);
    EXPECT_TRUE(screen->selfSwitcher()->switcher()->isOn()) << "springs back on";
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 3);
}

TEST_F(DeliverySettingViewControllerTest, LeavingChecksSendsTheKeysOnceAndTheShopTakesTheValues)
{
    const auto shop = fetchShop(QStringLiteral("79001"));
    Screen *screen = openSettings(shop);
    // One field is wrong at a time: first a negative amount with a valid area, then a valid amount
    // with an empty area. Each alert can thus be traced to its own check, and neither attempt
    // reaches the server.
    type(screen->minAmountCell(), QStringLiteral("-3"));
    screen->navigationLeftButtonTapped();
    EXPECT_EQ(alertTitle(), DeliverySettingRules::AmountInvalidText);
    type(screen->areaCell(), QString());
    type(screen->minAmountCell(), QStringLiteral("12.5"));
    screen->navigationLeftButtonTapped();
    EXPECT_EQ(alertTitle(), DeliverySettingRules::AreaMissingText);
    EXPECT_EQ(saves(), 0);

    type(screen->areaCell(), QStringLiteral("城关镇及溪口村"));
    // Allowed here, because home delivery is still on.
    flip(screen->selfSwitcher(), false);
    // Holding the reply keeps the save unfinished, so the second tap falls inside it.
    sample::ReplyHold holding(server, QStringLiteral("/api/order/setDelivery"));
    screen->navigationLeftButtonTapped();
    ASSERT_TRUE(waitUntil([this] { return saves() == 1; }));
    screen->navigationLeftButtonTapped();
    EXPECT_EQ(top(), screen) << "a second tap while saving does nothing";
    holding.release();
    EXPECT_TRUE(toastShows(Screen::SavedText));
    // Settles on each poll, because the screen leaves some time after the reply has come in.
    ASSERT_TRUE(waitUntil([&] { uitest::settle(); return top() != screen; }));
    EXPECT_EQ(saves(), 1);

    const auto sent = *server.requests().lastTo(QStringLiteral("/api/order/setDelivery"));
    EXPECT_EQ(sent.param(QStringLiteral("itemId")), QStringLiteral("79001"));
    EXPECT_EQ(sent.param(QStringLiteral("toHome")), QStringLiteral("1"));
    // The typed "12.5" is sent with two decimals and ends up in the shop as 1250 cents.
    EXPECT_EQ(sent.param(QStringLiteral("minAmount")), QStringLiteral("12.50"));
    EXPECT_EQ(sent.param(QStringLiteral("area")), QStringLiteral("城关镇及溪口村"));
    EXPECT_EQ(sent.param(QStringLiteral("self")), QStringLiteral("0"));
    EXPECT_TRUE(sent.param(QStringLiteral("address")).isNull()) << "no address while pick-up is off";
    EXPECT_EQ(shop->toHomeMinAmount, Money::fromCents(1250));
    EXPECT_FALSE(shop->selfFetchEnabled);

    const auto stored = fetchShop(QStringLiteral("79001"));
    EXPECT_EQ(stored->toHomeArea, QStringLiteral("城关镇及溪口村")) << "the next fetch shows the change";
    EXPECT_EQ(stored->toHomeMinAmount, Money::fromCents(1250));
    EXPECT_FALSE(stored->selfFetchEnabled);
}

TEST_F(DeliverySettingViewControllerTest, TheTableMakesRoomForTheKeyboard)
{
    Screen *screen = openSettings(fetchShop(QStringLiteral("79001")));
    EXPECT_FALSE(screen->dismissTapGesture()->isEnabled());
    // Focusing the field brings up the simulated keyboard. The table's bottom inset then grows by
    // exactly the keyboard's height, so the last rows can be scrolled clear of it, and returns to
    // zero afterwards.
    ASSERT_TRUE(screen->addressCell()->textView()->becomeFirstResponder());
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->contentInset().bottom() > 0; }));
    EXPECT_EQ(screen->tableView()->contentInset().bottom(), pf::SimulatedKeyboard::kHeight);
    EXPECT_TRUE(screen->dismissTapGesture()->isEnabled());
    screen->addressCell()->textView()->resignFirstResponder();
    ASSERT_TRUE(waitUntil([&] { return screen->tableView()->contentInset().bottom() == 0; }));
}

TEST_F(DeliverySettingViewControllerTest, AFailedSaveKeepsTheShopAndOffersARetry)
{
    const auto shop = fetchShop(QStringLiteral("79002"));
    Screen *screen = openSettings(shop);
    // Home delivery starts switched off in this shop, so the flag shows whether the shop was
    // changed.
    flip(screen->toHomeSwitcher(), true);
    type(screen->areaCell(), QStringLiteral("城南"));
    server.faults().inject(QStringLiteral("/api/order/setDelivery"), sample::Fault::of(sample::Fault::Kind::ServerError));
    screen->navigationLeftButtonTapped();
    ASSERT_TRUE(waitUntil([] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->message(), Screen::RetryQuestion);
    // The shop takes the new values after the server has accepted them; until then it keeps the
    // old ones, though the switch on screen is already on.
    EXPECT_FALSE(shop->toHomeEnabled);
    // Lifts the fault before answering, since "是" sends the save again without another tap on the
    // navigation button.
    server.faults().clearAll();
    answerAlert(QStringLiteral("是"));
    ASSERT_TRUE(waitUntil([&] { uitest::settle(); return top() != screen; }));
    EXPECT_TRUE(shop->toHomeEnabled);
    EXPECT_EQ(shop->toHomeArea, QStringLiteral("城南"));
    const auto sent = *server.requests().lastTo(QStringLiteral("/api/order/setDelivery"));
    // No amount was typed in this test, and the key is still part of the request.
    EXPECT_EQ(sent.param(QStringLiteral("minAmount")), QStringLiteral("0.00")) << "always sent";
    EXPECT_EQ(sent.param(QStringLiteral("address")), QStringLiteral(""));
}

} // namespace
