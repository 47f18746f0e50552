/*
 * Handles the form in which a seller binds the bank account for withdrawals: phone, name,
 * verification code, bank and card number. Edited text is copied from the cells into members when
 * editing ends, and the rows are rebuilt from those members, so input survives a reload. The bank
 * comes from a picker sheet whose list is fetched when the view loads and again on demand if it is
 * still empty. Saving ends the current edit, runs the checks and sends the request; success is
 * reported by a notification. Reply handlers hold guarded pointers because the screen may be gone
 * by then.
 */
#include "ViewControllers/Seller/Withdraw/BankCardBindingBaseViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/API/Commerce/VerifyCodeReply.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanBank.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/MaskedPhoneText.h"
#include "Core/Utilities/NSStringExtensions.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Seller/Withdraw/BankCardBindingChecks.h"
#include "ViewControllers/Seller/Withdraw/BankCardCodeCheckerTableViewCell.h"
#include "ViewControllers/Seller/Withdraw/BankPickerSheet.h"
#include "ViewControllers/Seller/Withdraw/PayoutReply.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCell.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCellItem.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"

BankCardBindingBaseViewController::BankCardBindingBaseViewController(QObject *parent)
    : BankCardBaseViewController(parent)
{
    m_keyboard.setWillShow([this](const KeyboardMove &move) { keyboardWillShow(move); });
}

void BankCardBindingBaseViewController::initWithGatherAccount(const std::shared_ptr<JurvanGatherAccount> &account,
                                                              const QString &shopId)
{
    // Has to run before the rows are first built, or be followed by reloadTableView, because built
    // rows keep their old texts. A null account leaves name and number empty and looks up the bank
    // by an empty name.
    m_gatherAccount = account;
    m_name = account ? account->name : QString();
    m_account = account ? NSStringExtensions::alphanumeric(account->account) : QString();
    m_shopId = shopId;
    setSelectedBank(JurvanBank::bankWithName(account ? account->bankName : QString()));
}

void BankCardBindingBaseViewController::loadView()
{
    BankCardBaseViewController::loadView();
    // The picker needs the view, so it exists only from here on, and the table and cell handlers
    // below use it without a null check.
    m_bankPicker = new BankPickerSheet(view());
    m_bankPicker->setSelectBlock([this](const std::shared_ptr<JurvanBank> &bank) { bankChosen(bank); });
}

void BankCardBindingBaseViewController::viewDidLoad()
{
    BankCardBaseViewController::viewDidLoad();
    // Fetches the banks ahead of the first tap on the bank row. With no completion given, a
    // failure is written to the diagnostics but not shown to the seller.
    fetchWithdrawBanksWithCompletion({});
}

void BankCardBindingBaseViewController::viewWillAppear(bool animated)
{
    BankCardBaseViewController::viewWillAppear(animated);
    // The keyboard is followed only while the screen is visible, so one opened on another screen
    // does not scroll this table.
    m_keyboard.start();
}

void BankCardBindingBaseViewController::viewWillDisappear(bool animated)
{
    BankCardBaseViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

void BankCardBindingBaseViewController::navigationLeftButtonTapped()
{
    // Cancelled before the base class handles the tap, since that may take the screen away.
    cancelBanksFetch();
    BankCardBaseViewController::navigationLeftButtonTapped();
}

void BankCardBindingBaseViewController::viewDidEndPopover()
{
    BankCardBaseViewController::viewDidEndPopover();
    cancelBanksFetch();
}

void BankCardBindingBaseViewController::cancelBanksFetch()
{
    // The reference is weak and does not keep the operation alive. Once it has finished or been
    // released, lock() gives null and there is nothing to cancel.
    if (auto operation = m_fetchWithdrawBanksOperation.lock())
        operation->cancel();
}

// Creates new item objects on every call. The cell handlers recognise a row by comparing item
// pointers, so the table must be reloaded after a rebuild, as reloadTableView does; a cell with an
// old item would match no row, and its text would not be stored.
void BankCardBindingBaseViewController::reloadItems()
{
    BankCardBaseViewController::reloadItems();
    const QColor valueColor = skinColor(SkinPalette::b);
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // Read from the current user on each rebuild and shown masked. Without a signed-in user the
    // row falls back to its placeholder.
    m_phone = user ? user->phoneNumber : QString();
    const QString phone = MaskedPhoneText::of(m_phone);
    m_phoneItem = BankCardTableViewCellItem::itemWithText(PhoneLabel, phone, valueColor, BankCardTableViewCell::DefaultPlaceholder);
    m_nameItem = BankCardTableViewCellItem::itemWithText(NameLabel, m_name, valueColor, BankCardTableViewCell::DefaultPlaceholder);
    m_codeItem = BankCardTableViewCellItem::itemWithText(CodeLabel, m_inputCode, valueColor, CodePlaceholder);
    m_codeItem->keyboardType = pf::KeyboardType::NumberPad;
    m_codeItem->accessoryType = BankCardTableViewCellItem::AccessoryCodeChecker;
    const QString bankName = selectedBank() && !selectedBank()->name.isEmpty() ? selectedBank()->name : ChooseBankText;
    m_bankItem = BankCardTableViewCellItem::itemWithText(BankLabel, bankName, skinColor(SkinPalette::d), QString());
    m_accountItem = BankCardTableViewCellItem::itemWithText(
        AccountLabel, NSStringExtensions::maskedStringForBankCard(m_account), valueColor, BankCardTableViewCell::DefaultPlaceholder);
    m_accountItem->keyboardType = pf::KeyboardType::NumberPad;
    // This order is the order on screen: phone is row 0, name 1, code 2, bank 3 and account 4.
    for (const auto &item : {m_phoneItem, m_nameItem, m_codeItem, m_bankItem, m_accountItem})
        appendItem(item);
}

// Called for measuring as well as for display, so it wires up a new button each time and keeps no
// pointer to it.
pf::View *BankCardBindingBaseViewController::footerView()
{
    auto *footer = new ButtonHeaderFooterView;
    footer->button()->setTitle(SaveTitle);
    footer->button()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { footerViewButtonTapped(); });
    return footer;
}

std::shared_ptr<BankCardTableViewCellItem> BankCardBindingBaseViewController::itemOfCell(BankCardTableViewCell *cell) const
{
    return cell ? cell->item() : nullptr;
}

bool BankCardBindingBaseViewController::cellShouldBeginEditing(BankCardTableViewCell *cell)
{
    const auto item = itemOfCell(cell);
    // The phone number cannot be edited here. Tapping it closes the picker and the keyboard, and
    // returning false keeps the field from taking focus.
    if (item && item == m_phoneItem) {
        m_bankPicker->dismissSheet();
        postResignFirstResponder();
        return false;
    }
    // The bank row opens the picker instead of the keyboard. An empty list means that the first
    // fetch failed, is still running or brought no banks, so that case goes through the fetching
    // path.
    if (item && item == m_bankItem) {
        postResignFirstResponder();
        if (!m_bankPicker->banks().isEmpty())
            showBankPickerViewWithSelectedBankIfPossible();
        else
            showBankPickerViewWithFetchingIfNeeded();
        return false;
    }
    m_bankPicker->dismissSheet();
    // Remembered for keyboardWillShow, which needs to know the row that must stay visible.
    m_editingItem = item;
    // The row shows the number masked; the seller edits the digits themselves.
    if (item && item == m_accountItem)
        cell->textField()->setText(m_account);
    return true;
}

void BankCardBindingBaseViewController::cellDidEndEditing(BankCardTableViewCell *cell)
{
    const auto item = itemOfCell(cell);
    const QString text = cell->textField()->text();
    // Phone and bank have no branch because their fields never start editing; the bank is stored
    // by bankChosen.
    if (item == m_nameItem)
        m_name = text;
    else if (item == m_accountItem)
        m_account = text;
    else if (item == m_codeItem)
        m_inputCode = text;
}

void BankCardBindingBaseViewController::cellDidClickAccessoryView(BankCardCodeCheckerTableViewCell *cell)
{
    if (!cell->item() || cell->item()->accessoryType != BankCardTableViewCellItem::AccessoryCodeChecker)
        return;
    postResignFirstResponder();
    // The table may drop the cell before the reply arrives. The countdown is requested only after
    // a code was really sent, so a failed attempt can be repeated at once.
    QPointer<BankCardCodeCheckerTableViewCell> countingCell(cell);
    sendCodeWithCompletion([countingCell] {
        if (countingCell)
            pf::NotificationCenter::defaultCenter().post(BankCardCodeCheckerTableViewCell::RequestTimeCountWithCellNotification,
                                                         QVariant::fromValue(static_cast<QObject *>(countingCell.data())));
    });
}

void BankCardBindingBaseViewController::sendCodeWithCompletion(const std::function<void()> &completion)
{
    PayoutReply::showBusy(view(), SendingCodeText);
    QPointer<BankCardBindingBaseViewController> self(this);
    setActiveOperation(JurvanSDLibrarySeller::getVerifyCodeWithCompletionBlock(
        ReplyReading::handing(&VerifyCodeReply::verifyOf, [self, completion](const std::optional<QString> &verify,
                                                                              const ReplyVerdict &verdict) {
            // Comes before the check of self, so the busy sign goes away even if the screen has
            // been closed meanwhile.
            PayoutReply::removeBusy();
            if (!self)
                return;
            if (verify) {
                // Kept for the checks made when the seller taps save, which compare against the
                // latest code request.
                self->m_verify = *verify;
                if (completion)
                    completion();
                return;
            }
            // A transport error is described without the reply body, and a refusal is recorded as
            // a fixed phrase, so the content of the reply stays out of the diagnostics.
            PRINT_FAILURE_DIAGNOSTIC(verdict.error() ? FailureDiagnostic::describe(QJsonValue(), verdict.error())
                                                     : QStringLiteral("code refused"));
            PayoutReply::showOutcome(self->view(), verdict.messageOr(SendCodeFailedText));
        })));
}

void BankCardBindingBaseViewController::footerViewButtonTapped()
{
    // Ends the edit in progress, so that its text is stored before the checks.
    pf::NotificationCenter::defaultCenter().post(BankCardTableViewCell::RequestResignFirstResponderNotification, QVariant());
    // The checks read the members and not the text fields, which is why the edit has to end first.
    // One problem is shown per tap, and nothing is sent until none is left.
    const auto problem = BankCardBindingChecks::check(m_name, m_inputCode, m_verify, m_account);
    if (problem != BankCardBindingChecks::Problem::None) {
        PayoutReply::showOutcome(view(), BankCardBindingChecks::textFor(problem));
        return;
    }
    saveAccount();
}

void BankCardBindingBaseViewController::saveAccount()
{
    PayoutReply::showBusy(view(), SavingText);
    // With no bank chosen the request carries an empty name, not the ChooseBankText prompt that
    // the row shows in that case.
    const QString bankName = selectedBank() && !selectedBank()->name.isEmpty() ? selectedBank()->name : QString();
    QPointer<BankCardBindingBaseViewController> self(this);
    setActiveOperation(JurvanSDLibrarySeller::setSellerAccount(
        m_account, m_name, bankName, QString(), m_inputCode, m_shopId,
        ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            PayoutReply::removeBusy();
            if (!self)
                return;
            // Success shows no message and leaves the screen open; what follows is up to the
            // listeners of the notification.
            if (verdict.accepted()) {
                pf::NotificationCenter::defaultCenter().post(DidUpdateNotification, QVariant());
                return;
            }
            PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
            PayoutReply::showOutcome(self->view(), verdict.messageOr(SaveFailedText));
        })));
}

void BankCardBindingBaseViewController::fetchWithdrawBanksWithCompletion(const std::function<void(bool)> &completion)
{
    QPointer<BankCardBindingBaseViewController> self(this);
    const auto operation = JurvanSDLibrarySeller::getWithdrawBanksWithCompletionBlock(
        ReplyReading::handing(&ReplyReading::recordList<JurvanBank>,
                              [self, completion](const std::optional<BankPickerSheet::Banks> &banks,
                                                 const ReplyVerdict &verdict) {
                                  if (!self)
                                      return;
                                  // A failed fetch leaves the banks already in the picker as they
                                  // were.
                                  if (banks)
                                      self->m_bankPicker->setBanks(*banks);
                                  else
                                      PRINT_FAILURE_DIAGNOSTIC(
                                          FailureDiagnostic::describe(verdict.reply(), verdict.error()));
                                  // Cleared before the completion runs, so the completion does not
                                  // find a finished fetch still recorded as the current one.
                                  self->m_fetchWithdrawBanksOperation.reset();
                                  if (completion)
                                      completion(banks.has_value());
                              }));
    m_fetchWithdrawBanksOperation = operation;
}

void BankCardBindingBaseViewController::showBankPickerViewWithSelectedBankIfPossible()
{
    m_bankPicker->showSheet();
    // A known bank is highlighted in the sheet. Otherwise the first bank becomes the choice
    // straight away, so that the row agrees with the picker even if the seller closes it without
    // moving. With no banks at all the sheet opens empty and nothing is selected.
    if (selectedBank()) {
        m_bankPicker->selectBank(selectedBank(), true);
    } else if (!m_bankPicker->banks().isEmpty()) {
        setSelectedBank(m_bankPicker->banks().first());
        reloadTableViewLater();
    }
}

void BankCardBindingBaseViewController::showBankPickerViewWithFetchingIfNeeded()
{
    // A second tap during a fetch only says that the banks are loading, so two fetches never run
    // side by side from here. The running fetch does not open the picker unless it was started by
    // this method.
    if (isFetchingBanks()) {
        PayoutReply::showOutcome(view(), BanksLoadingText);
        return;
    }
    PayoutReply::showBusy(view(), FetchingText);
    QPointer<BankCardBindingBaseViewController> self(this);
    fetchWithdrawBanksWithCompletion([self](bool succeeded) {
        PayoutReply::removeBusy();
        if (!self)
            return;
        if (succeeded)
            self->showBankPickerViewWithSelectedBankIfPossible();
        else
            PayoutReply::showOutcome(self->view(), FetchFailedText);
    });
}

void BankCardBindingBaseViewController::bankChosen(const std::shared_ptr<JurvanBank> &bank)
{
    setSelectedBank(bank);
    reloadTableViewLater();
}

void BankCardBindingBaseViewController::reloadTableViewLater()
{
    // Can be reached from inside a cell's own callback, by way of cellShouldBeginEditing. Posting
    // the reload lets that call return before the rows and their items are replaced.
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void BankCardBindingBaseViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                         const pf::IndexPath &indexPath)
{
    // The sheet is closed first, so the picker and the keyboard both leave when the seller taps
    // elsewhere in the table.
    m_bankPicker->dismissSheet();
    BankCardBaseViewController::tableViewDidSelectRowAtIndexPath(tableView, indexPath);
}

void BankCardBindingBaseViewController::scrollViewWillBeginDragging(pf::ScrollView *scrollView)
{
    m_bankPicker->dismissSheet();
    BankCardBaseViewController::scrollViewWillBeginDragging(scrollView);
}

void BankCardBindingBaseViewController::keyboardWillShow(const KeyboardMove &move)
{
    // After a rebuild the remembered item is no longer in the list, indexOf gives -1 and the table
    // stays where it is.
    const int row = int(items().indexOf(m_editingItem));
    if (!m_editingItem || row < 0 || !tableView())
        return;
    const QRectF keyboard = view()->convertRectFrom(move.end, nullptr);
    // Works out the part of the view left between navigation bar and keyboard. With a view 568
    // high, a bar of 64 and a keyboard of 216, it runs from 64 to 352.
    QRectF visible = view()->bounds();
    visible.setBottom(visible.bottom() - keyboard.height());
    visible.setTop(visible.top() + navigationBar()->frame().height());
    // Both rectangles must be in the table's coordinates before they can be compared. A row that
    // lies wholly inside the area causes no scrolling.
    const QRectF area = view()->convertRectTo(visible, tableView());
    const QRectF rowRect = tableView()->rectForRowAtIndexPath(pf::IndexPath(0, row));
    if (!area.contains(rowRect)) {
        const QPointF offset = tableView()->contentOffset();
        tableView()->setContentOffset(QPointF(offset.x(), rowRect.bottom() - area.bottom()), true);
    }
}
