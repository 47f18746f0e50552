/*
 * Runs the password check that ends in a withdrawal request. A reload builds two sections, the
 * form and the button, from the stored password and prompt. The typed text reaches m_inputPassword
 * only when the field stops editing, so both ways of submitting first make the cells give up the
 * keyboard and then read it. withdrawWithAmount guards and sends the request, and didWithdraw
 * takes the verdict, either publishing the account or reloading the table with the refusal text.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawVerificationViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/MaskedPhoneText.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/FailureDiagnostic.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/Withdraw/PayoutReply.h"
#include "ViewControllers/Seller/Withdraw/WithdrawVerificationTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

JV_REGISTER_VIEW_CONTROLLER(WithdrawVerificationViewController)

namespace {

// Builds a text-only header or footer. Text, font and inset are all set here because the callers
// measure the view with sizeThatFits right afterwards to get the section's height.
SeparatorHeaderFooterView *withdrawCaption(const QString &text, qreal fontSize, const QMarginsF &insets)
{
    auto *caption = new SeparatorHeaderFooterView;
    caption->setBackgroundColor(Qt::transparent);
    caption->textLabel()->setText(text);
    caption->textLabel()->setFont(pf::Font::system(fontSize));
    caption->textLabel()->setTextColor(skinColor(SkinPalette::e));
    caption->setTextInset(insets);
    return caption;
}

std::shared_ptr<JurvanRow> withdrawFieldRow(const QString &text, const QString &image)
{
    auto row = std::make_shared<JurvanRow>();
    row->text = text;
    row->image = UIImageThemes::imageWithCurrentThemeNamed(image);
    row->height = AccountLoginTableViewCell::kHeight;
    row->setCellClass(WithdrawVerificationTableViewCell::ClassName);
    return row;
}

} // namespace

WithdrawVerificationViewController::WithdrawVerificationViewController(QObject *parent)
    : PayoutSectionsViewController(parent)
{
    setTitle(Title);
}

void WithdrawVerificationViewController::initWithGatherAccount(const std::shared_ptr<JurvanGatherAccount> &account,
                                                               const QString &shopId)
{
    m_gatherAccount = account;
    m_shopId = shopId;
}

void WithdrawVerificationViewController::viewDidDisappear(bool animated)
{
    PayoutSectionsViewController::viewDidDisappear(animated);
    // The password must not outlive the screen's time in view, so coming back means typing it
    // again.
    m_inputPassword.clear();
}

Money WithdrawVerificationViewController::requestedAmount() const
{
    // With no account there is no balance to take, and a default Money is returned.
    return m_gatherAccount ? m_gatherAccount->amountValue() : Money();
}

void WithdrawVerificationViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    addFormSection(dataSource);
    addButtonSection(dataSource);
}

void WithdrawVerificationViewController::addFormSection(JurvanTableViewDataSource *dataSource)
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    const QString phone = user ? user->phoneNumber : QString();
    auto phoneRow = withdrawFieldRow(MaskedPhoneText::of(phone), QStringLiteral("icon_account"));
    // Each reload makes a new row object and m_passwordRow follows it, because the delegate
    // methods below recognise the password cell by comparing this pointer. Filling it from
    // m_inputPassword keeps the typed text across the reload that follows a refusal.
    m_passwordRow = withdrawFieldRow(m_inputPassword, QStringLiteral("icon_password"));
    m_passwordRow->detailText = PasswordPlaceholder;
    m_passwordRow->secureTextEntry = true;
    m_passwordRow->returnKeyType = pf::ReturnKeyType::Go;
    m_passwordRow->separatorHidden = true;

    auto section = std::make_shared<JurvanSection>();
    section->rows = {phoneRow, m_passwordRow};
    auto *header = withdrawCaption(NoteText, 12, QMarginsF(15, 10, 0, 10));
    section->headerHeight = header->sizeThatFits(QSizeF()).height();
    section->setHeaderView(header);
    // m_passwordPrompt is empty until a request is refused, so the footer has no message at first.
    // Its height is measured anew on each reload and so follows the length of the message.
    auto *footer = withdrawCaption(m_passwordPrompt, 15, QMarginsF(15, 8, 0, 27));
    footer->topSeparator()->setHidden(false);
    footer->bottomSeparator()->setHidden(true);
    section->footerHeight = footer->sizeThatFits(QSizeF()).height();
    section->setFooterView(footer);
    dataSource->addSectionDataSource(section);
}

void WithdrawVerificationViewController::addButtonSection(JurvanTableViewDataSource *dataSource)
{
    // The button is the header of a section without rows. Its title and inset come before the
    // measuring below, as the header height depends on them.
    auto *header = new ButtonHeaderFooterView;
    header->setTextInset(QMarginsF(10, 0, 10, 0));
    header->topSeparator()->setHidden(true);
    header->bottomSeparator()->setHidden(true);
    header->button()->setBackgroundColor(skinColor(SkinPalette::e));
    header->button()->setTitle(ButtonTitle);
    header->button()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { footerViewButtonTapped(); });
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = header->sizeThatFits(QSizeF()).height();
    section->setHeaderView(header);
    section->footerHeight = 0.01;
    dataSource->addSectionDataSource(section);
}

void WithdrawVerificationViewController::postResignFirstResponder()
{
    pf::NotificationCenter::defaultCenter().post(WithdrawVerificationTableViewCell::RequestResignFirstResponderNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

bool WithdrawVerificationViewController::cellShouldBeginEditing(AccountLoginTableViewCell *cell)
{
    // The null check matters before the first reload: m_passwordRow is still null then, and a cell
    // without a row would otherwise compare equal to it. A tap on the phone row ends up below,
    // where it closes the keyboard instead of opening it.
    if (cell->row() && cell->row() == m_passwordRow)
        return true;
    postResignFirstResponder();
    return false;
}

void WithdrawVerificationViewController::cellDidEndEditing(AccountLoginTableViewCell *cell)
{
    // This is the one place that fills m_inputPassword; text still being edited is not in it yet.
    if (cell->row() && cell->row() == m_passwordRow)
        m_inputPassword = cell->textField()->text();
}

bool WithdrawVerificationViewController::cellShouldReturn(AccountLoginTableViewCell *)
{
    // The order counts: resigning ends the edit, which lets cellDidEndEditing store the text that
    // the next line sends. Swapped, the request would carry the value from the previous edit, or
    // none at all on the first try.
    postResignFirstResponder();
    withdrawWithAmount(requestedAmount(), m_inputPassword);
    return true;
}

void WithdrawVerificationViewController::footerViewButtonTapped()
{
    // Same order as in cellShouldReturn, since the button can be tapped while the field is still
    // being edited.
    postResignFirstResponder();
    withdrawWithAmount(requestedAmount(), m_inputPassword);
}

void WithdrawVerificationViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                          const pf::IndexPath &indexPath)
{
    postResignFirstResponder();
    tableView->deselectRowAtIndexPath(indexPath, true);
}

void WithdrawVerificationViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    postResignFirstResponder();
}

void WithdrawVerificationViewController::withdrawWithAmount(Money amount, const QString &inputPassword)
{
    // One withdrawal at a time: a second tap must not send the money request again.
    if (m_withdrawing)
        return;
    // Checked before m_withdrawing is set, so an empty password leaves the screen ready for the
    // next attempt.
    if (JVSDUtilities::isEmptyString(inputPassword)) {
        PayoutReply::showOutcome(view(), EmptyPasswordText);
        return;
    }
    m_withdrawing = true;
    PayoutReply::showBusy(view(), WithdrawingText);
    // The reply may come after the screen is gone, so the callback holds a guarded pointer. The
    // busy sign is removed in either case, because that step does not need the screen.
    QPointer<WithdrawVerificationViewController> self(this);
    setActiveOperation(JurvanSDLibrarySeller::applyWithdrawWithShopId(
        m_shopId, amount, inputPassword, ReplyVerdict::judging([self, amount](const ReplyVerdict &verdict) {
            PayoutReply::removeBusy();
            if (self)
                self->didWithdraw(amount, verdict);
        })));
}

void WithdrawVerificationViewController::didWithdraw(Money amount, const ReplyVerdict &verdict)
{
    // Reset for both outcomes; left set, it would make withdrawWithAmount ignore later taps.
    m_withdrawing = false;
    if (verdict.accepted()) {
        // If the accepted reply yields no account record, the previous one stays and is also what
        // the notification below carries.
        if (auto account = ReplyReading::acceptedRecordOf<JurvanGatherAccount>(verdict))
            m_gatherAccount = account;
        m_inputPassword.clear();
        // Uses the amount that was sent, not requestedAmount(), which may already read the balance
        // of the new account.
        PayoutReply::showOutcome(view(), SucceededPattern.arg(amount.toText()));
        pf::NotificationCenter::defaultCenter().post(DidWithdrawNotification, QVariant::fromValue(m_gatherAccount));
        return;
    }
    // Stored before the reload is queued, because addFormSection reads it when it builds the
    // footer.
    m_passwordPrompt = verdict.messageOr(FailedText);
    // The error's text, never the request: the password must not reach the output.
    PRINT_FAILURE_DIAGNOSTIC(verdict.error() ? verdict.error()->localizedDescription() : QStringLiteral("withdrawal refused"));
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}
