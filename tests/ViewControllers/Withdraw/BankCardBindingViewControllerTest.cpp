/*
 * Drives the bank card screens as a user would and checks what they show and what they send. A
 * test signs in, opens a screen through the fixture, types into its cells or taps a control, then
 * reads toasts, cell texts and the requests recorded by the test server. Replies and animations
 * arrive later, so results are polled with waitUntil rather than read at once. For a card to be
 * saved, a code must first be asked for, then typed, and the number must be plain digits.
 */
#include "ViewControllers/Withdraw/PayoutTestSupport.h"

#include "Core/Model/JurvanBank.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Countdown/JurvanCodeCheckerButton.h"
#include "ViewControllers/Seller/Withdraw/BankCardCodeCheckerTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/BankPickerSheet.h"
#include "ViewControllers/Seller/Withdraw/CardAlteringViewController.h"
#include "ViewControllers/Seller/Withdraw/CardBindingViewController.h"
#include "ViewControllers/Seller/Withdraw/CardCheckingViewController.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCell.h"
#include "sample/ReplyHold.h"

#include <QJsonObject>

namespace {

// Positions in section 0 of the binding screen, handed straight to cell(), so their order must
// follow the table: PhoneRow is 0 and AccountRow is 4. The checking screen lays its rows out
// differently, with the number at 3, which is why its test passes bare numbers.
enum Row { PhoneRow, NameRow, CodeRow, BankRow, AccountRow };

class BankCardBindingViewControllerTest : public payouttest::PayoutScreenTest
{
protected:
    CardBindingViewController *openBinding(const std::shared_ptr<JurvanGatherAccount> &account)
    {
        signInWithPhone(QStringLiteral("aming"), QStringLiteral("139 0576 0001"));
        auto *screen = new CardBindingViewController;
        screen->initWithGatherAccount(account, QStringLiteral("6006"));
        return open(screen);
    }
    static BankCardTableViewCell *cell(BankCardBaseViewController *screen, int row)
    {
        return qobject_cast<BankCardTableViewCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }
    // Focus has to come before the text, because gaining focus replaces a masked number with its
    // plain digits and would overwrite text set earlier. Resigning then ends the edit so that the
    // screen takes the value over. A failed assertion leaves this helper only, not the calling
    // test.
    static void type(BankCardBaseViewController *screen, int row, const QString &text)
    {
        pf::TextField *field = cell(screen, row)->textField();
        ASSERT_TRUE(field->becomeFirstResponder());
        field->setText(text);
        screen->postResignFirstResponder();
    }
    // Asks for a code and returns once the countdown task exists. A failed send leaves that task
    // null, so waiting for it shows that the send succeeded, and a code typed afterwards can be
    // accepted.
    void sendCode(CardBindingViewController *screen)
    {
        auto *codeCell = qobject_cast<BankCardCodeCheckerTableViewCell *>(cell(screen, CodeRow));
        ASSERT_NE(codeCell, nullptr);
        codeCell->codeCheckerButtonTapped();
        ASSERT_TRUE(waitUntil([codeCell] { return codeCell->button()->task() != nullptr; }));
    }
    // True once the save request has been recorded, which says nothing yet about its reply. When a
    // check on the screen stops the save, no request appears and the wait runs out.
    bool saved(CardBindingViewController *screen)
    {
        screen->footerViewButtonTapped();
        return waitUntil([this] { uitest::settle(); return !requestsTo(QStringLiteral("account/set")).isEmpty(); });
    }
};

TEST_F(BankCardBindingViewControllerTest, ChecksNameThenCodeThenNumberBeforeSending)
{
    CardBindingViewController *screen = openBinding(nullptr);
    // The number signed in with has spaces; the row drops them and keeps the first three and last
    // four of the 11 digits, leaving four stars. The row also refuses focus, so the phone can't be
    // edited here.
    EXPECT_EQ(cell(screen, PhoneRow)->textField()->text(), QStringLiteral("139****0001"));
    EXPECT_FALSE(cell(screen, PhoneRow)->textField()->becomeFirstResponder());
    EXPECT_EQ(cell(screen, NameRow)->textField()->placeholder(), QStringLiteral("(必填)"));

    // With no account passed in, the name starts empty, and that is the first check to fail
    // although the code and number are missing too.
    screen->footerViewButtonTapped();
    EXPECT_EQ(toastText(), QStringLiteral("请输入开户人姓名"));
    type(screen, NameRow, QStringLiteral("溪畔阿明"));
    // The same code is accepted in the next test, where sendCode() runs first; here it fails
    // because nothing was requested.
    type(screen, CodeRow, QStringLiteral("123456"));
    screen->footerViewButtonTapped();
    EXPECT_EQ(toastText(), QStringLiteral("请输入正确验证码")) << "no code was asked for yet";
    // Gives a wrongly sent request time to be recorded; without it the empty list would prove
    // little.
    uitest::settle();
    EXPECT_TRUE(requestsTo(QStringLiteral("account/set")).isEmpty());
}

TEST_F(BankCardBindingViewControllerTest, AMaskedNumberIsNeverSavedAndTheDigitsAreEditedPlain)
{
    auto account = JurvanGatherAccount::fromDictionary(QJsonObject{
        {"account", "6222 0000 1111 3301"}, {"bankName", "云溪农商银行"}, {"name", "溪畔阿明"}, {"amount", "0.00"}});
    CardBindingViewController *screen = openBinding(account);
    // The screen keeps the 16 digits without spaces, while the unfocused cell shows four digits,
    // eight stars and four digits.
    EXPECT_EQ(screen->account(), QStringLiteral("6222000011113301"));
    EXPECT_EQ(cell(screen, AccountRow)->textField()->text(), QStringLiteral("6222********3301"));
    ASSERT_TRUE(cell(screen, AccountRow)->textField()->becomeFirstResponder());
    EXPECT_EQ(cell(screen, AccountRow)->textField()->text(), QStringLiteral("6222000011113301"));
    screen->postResignFirstResponder();

    sendCode(screen);
    type(screen, CodeRow, QStringLiteral("123456"));
    // This text is as long as the real number, so a check of length alone would let it through and
    // the stars would be saved as the card.
    type(screen, AccountRow, QStringLiteral("6222********3301"));
    screen->footerViewButtonTapped();
    EXPECT_EQ(toastText(), QStringLiteral("请输入正确的储蓄卡卡号"));

    type(screen, AccountRow, QStringLiteral("6217000022229999"));
    ASSERT_TRUE(saved(screen));
    // The bank was not touched on screen, so its name must come from the account passed in. That
    // account has no branch, and the parameter is left out rather than sent empty.
    const auto request = requestsTo(QStringLiteral("account/set")).first();
    EXPECT_EQ(request.formValue(QStringLiteral("account")), QStringLiteral("6217000022229999"));
    EXPECT_EQ(request.formValue(QStringLiteral("code")), QStringLiteral("123456"));
    EXPECT_EQ(request.formValue(QStringLiteral("bankName")), QStringLiteral("云溪农商银行"));
    EXPECT_FALSE(request.hasParam(QStringLiteral("branchName")));
}

TEST_F(BankCardBindingViewControllerTest, TheCountdownStartsOnlyForTheCellThatAskedAndOnlyAfterTheCode)
{
    CardBindingViewController *screen = openBinding(nullptr);
    auto *codeCell = qobject_cast<BankCardCodeCheckerTableViewCell *>(cell(screen, CodeRow));
    ASSERT_NE(codeCell, nullptr);
    EXPECT_EQ(codeCell->reuseIdentifier(), QStringLiteral("CellIdentifierCodeChecker2"));
    auto &center = pf::NotificationCenter::defaultCenter();
    // The notification carries the screen as its object instead of the cell. A cell that ignored
    // the object would start its countdown here, and so would other cells whenever one of them
    // asked.
    center.post(BankCardCodeCheckerTableViewCell::RequestTimeCountWithCellNotification,
                QVariant::fromValue(static_cast<QObject *>(screen)));
    EXPECT_EQ(codeCell->button()->task(), nullptr) << "a notification about another object starts nothing";

    // The fault must be in place before the tap. A failed send shows the toast and starts no
    // countdown, so the user can ask again at once; clearing the fault lets sendCode() prove that
    // on the same cell.
    server.faults().inject(QStringLiteral("/api/account/sms"), sample::Fault::of(sample::Fault::Kind::ServerError));
    codeCell->codeCheckerButtonTapped();
    EXPECT_TRUE(toastShows(QStringLiteral("发送失败")));
    EXPECT_EQ(codeCell->button()->task(), nullptr);
    server.faults().clear(QStringLiteral("/api/account/sms"));
    sendCode(screen);
}

TEST_F(BankCardBindingViewControllerTest, TheBankWheelWaitsForTheListThenPicksTheFirstBank)
{
    // Created before the screen opens, or the reply to its bank request could slip past. The
    // pointer lets the test release the reply midway by destroying the hold.
    std::unique_ptr<sample::ReplyHold> banks = std::make_unique<sample::ReplyHold>(server, QStringLiteral("/api/withdraw/banks"));
    CardBindingViewController *screen = openBinding(nullptr);
    // Makes sure the request is really under way, so that the refusal below comes from the list
    // still being fetched.
    ASSERT_TRUE(waitUntil([this] { return !requestsTo(QStringLiteral("withdraw/banks")).isEmpty(); }));
    EXPECT_FALSE(screen->cellShouldBeginEditing(cell(screen, BankRow)));
    EXPECT_EQ(toastText(), QStringLiteral("正在获取数据请稍候"));
    EXPECT_TRUE(screen->bankPickerView()->isSheetHidden());
    banks.reset();
    ASSERT_TRUE(waitUntil([screen] { return !screen->isFetchingBanks(); }));

    screen->cellShouldBeginEditing(cell(screen, BankRow));
    // Slides up until its bottom rests on the screen's.
    ASSERT_TRUE(waitUntil([screen] {
        uitest::settle();
        return screen->bankPickerView()->frame().bottom() == screen->view()->bounds().bottom();
    }));
    EXPECT_FALSE(screen->bankPickerView()->isSheetHidden());
    // Nobody has turned the wheel yet: opening the sheet alone selects the first bank and fills
    // the row.
    ASSERT_TRUE(waitUntil([screen] { uitest::settle(); return screen->selectedBank() != nullptr; }));
    EXPECT_EQ(cell(screen, BankRow)->textField()->text(), QStringLiteral("云溪农商银行"));

    // Row 2 of component 0, counted from zero, is the third bank in the list.
    screen->bankPickerView()->didSelectRow(screen->bankPickerView(), 2, 0);
    ASSERT_TRUE(waitUntil([screen] { uitest::settle(); return cell(screen, BankRow)->textField()->text() == QStringLiteral("山海储蓄银行"); }));
    // Starting to drag the table dismisses the sheet.
    screen->scrollViewWillBeginDragging(screen->tableView());
    ASSERT_TRUE(waitUntil([screen] { uitest::settle(); return screen->bankPickerView()->isSheetHidden(); }));
}

TEST_F(BankCardBindingViewControllerTest, AnAlteredCardReloadsTheCheckingScreenAndIsAnnouncedOnce)
{
    signInWithPhone(QStringLiteral("aming"), QStringLiteral("13905760001"));
    auto *checking = new CardCheckingViewController;
    // The old name and the ending 9999 differ from what the server holds, so the later name and
    // 3301 can only come from a reload.
    checking->initWithGatherAccount(JurvanGatherAccount::fromDictionary(QJsonObject{
                                        {"account", "6222 0000 1111 9999"}, {"bankName", "云溪农商银行"}, {"name", "旧名字"}}),
                                    QStringLiteral("6003"));
    open(checking);
    EXPECT_FALSE(cell(checking, 1)->textField()->becomeFirstResponder());
    EXPECT_EQ(cell(checking, 3)->textField()->text(), QStringLiteral("6222********9999"));
    int announced = 0;
    pf::NotificationCenter::defaultCenter().addObserver(&window(), CardCheckingViewController::DidAlterNotification,
                                                        [&announced](const pf::Notification &) { ++announced; });
    checking->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_NE(qobject_cast<CardAlteringViewController *>(top()), nullptr);
    // Stands in for a completed save on the altering screen. The checking screen has to answer
    // with one announcement of its own, return to the top and fetch the account again.
    pf::NotificationCenter::defaultCenter().post(BankCardBindingBaseViewController::DidUpdateNotification, QVariant());
    ASSERT_TRUE(waitUntil([&announced] { return announced == 1; }));
    ASSERT_TRUE(waitUntil([this, checking] { uitest::settle(); return top() == checking; }));
    ASSERT_TRUE(waitUntil([checking] { uitest::settle(); return cell(checking, 1)->textField()->text() == QStringLiteral("溪畔阿明"); }));
    EXPECT_EQ(cell(checking, 3)->textField()->text(), QStringLiteral("6222********3301"));
    // A second update, posted after the altering screen has closed, must leave the count at 1.
    pf::NotificationCenter::defaultCenter().post(BankCardBindingBaseViewController::DidUpdateNotification, QVariant());
    uitest::settle();
    EXPECT_EQ(announced, 1);
    // The observer holds a reference to the local counter, so it has to go before the test body
    // ends.
    pf::NotificationCenter::defaultCenter().removeObserver(&window());
}

} // namespace
