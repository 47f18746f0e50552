/*
 * Runs the check of a phone by SMS code, from asking for the code to reporting the confirmed
 * phone. Typed text reaches m_phone and m_inputCode only when a field ends editing, so the actions
 * that read them first make the cells resign. A code request remembers its phone; the reply is
 * accepted only while that phone is still the current one, and then opens the code field.
 * Confirming needs no further request, because the digest kept in m_check decides. Each reload
 * builds new row objects, and the cell callbacks identify the inputs by comparing row pointers.
 */
#include "ViewControllers/Payment/PhoneVerificationViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Commerce/VerifyCodeReply.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/MaskedPhoneText.h"
#include "Core/Utilities/NSStringExtensions.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Payment/PhoneVerificationCheckTableViewCell.h"
#include "ViewControllers/Payment/PhoneVerificationHintTableViewCell.h"
#include "ViewControllers/Payment/PhoneVerificationNotifications.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(PhoneVerificationViewController)

namespace {

std::shared_ptr<JurvanRow> verificationRow(const QString &cellClass, const QString &text, qreal height)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(cellClass);
    row->text = text;
    row->height = height;
    return row;
}

} // namespace

PhoneVerificationViewController::PhoneVerificationViewController(QObject *parent)
    : PaymentSectionsTableViewController(parent)
{
    setTitle(TitleText);
}

PhoneVerificationViewController::PhoneVerificationViewController(const QString &phone, bool editable, QObject *parent)
    : PhoneVerificationViewController(parent)
{
    m_phone = phone;
    m_phoneEditable = editable;
}

void PhoneVerificationViewController::setPhone(const QString &phone)
{
    m_phone = phone;
    // Keeps a digest sent to the old phone from proving the new one. The table is not reloaded
    // here, so a caller that wants the new phone shown calls reloadTableView().
    m_check.phoneDidChange(phone);
}

QString PhoneVerificationViewController::shownPhone(const QString &phone, bool editable)
{
    if (phone.isEmpty())
        return QStringLiteral("");
    return editable ? phone : MaskedPhoneText::of(phone);
}

void PhoneVerificationViewController::reloadTableView()
{
    // Rows come first, since the cells are filled from them. Without a table only the rows are
    // renewed.
    reloadDataSource();
    if (tableView())
        tableView()->reloadData();
}

void PhoneVerificationViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    auto section = std::make_shared<JurvanSection>();
    m_phoneRow = verificationRow(QStringLiteral("PhoneVerificationTableViewCell"), PhoneTitle,
                                 PhoneVerificationTableViewCell::height());
    m_phoneRow->detailText = shownPhone(m_phone, m_phoneEditable);
    m_codeRow = verificationRow(QStringLiteral("PhoneVerificationCheckTableViewCell"), CodeTitle,
                                PhoneVerificationCheckTableViewCell::height());
    // Null until something is first stored in it, so a reload before that leaves the code field as
    // it is.
    m_codeRow->detailText = m_inputCode;
    // The hint row is there from the start with no text, so the number of rows stays at three.
    section->rows = {m_phoneRow, m_codeRow,
                     verificationRow(QStringLiteral("PhoneVerificationHintTableViewCell"),
                                     m_isRequesting ? HintText : QString(), PhoneVerificationHintTableViewCell::height())};

    auto *header = new SeparatorHeaderFooterView;
    header->setBackgroundColor(Qt::transparent);
    header->textLabel()->setText(HeaderText);
    header->textLabel()->setTextColor(skinColor(SkinPalette::b));
    header->textLabel()->setFont(pf::Font::system(12));
    header->setTextInset(QMarginsF(15, 10, 0, 10));
    section->headerHeight = header->sizeThatFits(QSizeF()).height();
    section->setHeaderView(header);

    auto *footer = new ButtonHeaderFooterView;
    footer->button()->setTitle(ConfirmTitle);
    footer->button()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { confirm(); });
    section->footerHeight = footer->sizeThatFits(QSizeF()).height();
    section->setFooterView(footer);
    dataSource->addSectionDataSource(section);
}

void PhoneVerificationViewController::viewDidAppear(bool animated)
{
    PaymentSectionsTableViewController::viewDidAppear(animated);
    if (!m_phoneEditable)
        return;
    // The rows' cells listen for the request, so they must exist by now.
    tableView()->layoutIfNeeded();
    // Both input cells hear this; until a code was sent cellShouldBeginEditing() refuses the code
    // field, so editing starts in the phone field.
    pf::NotificationCenter::defaultCenter().post(PhoneVerificationViewControllerRequestBecomeFirstResponderNotification);
}

void PhoneVerificationViewController::resignEditing()
{
    pf::NotificationCenter::defaultCenter().post(PhoneVerificationViewControllerRequestResignFirstResponderNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

bool PhoneVerificationViewController::cellShouldBeginEditing(PhoneVerificationTableViewCell *cell)
{
    // Rows are compared by identity, so a cell still holding a row from before a reload matches
    // neither.
    if (cell->row() == m_phoneRow)
        return m_phoneEditable;
    if (cell->row() == m_codeRow)
        return m_codeEditable;
    return true;
}

void PhoneVerificationViewController::cellDidEndEditing(PhoneVerificationTableViewCell *cell)
{
    // The field of a fixed phone shows masked text, which must not replace the real number.
    if (cell->row() == m_phoneRow && m_phoneEditable) {
        setPhone(cell->textField()->text());
        // True once a sent code has been dropped because the phone changed; an unchanged phone
        // keeps its code.
        if (!m_check.hasCode() && m_codeEditable) {
            // The code sent to another phone is forgotten with the code typed for it.
            m_codeEditable = false;
            m_inputCode = QStringLiteral("");
            // Queued, so that the table is not rebuilt inside the cell's own end-of-editing call.
            pf::MainQueue::post(this, [this] { reloadTableView(); });
        }
    } else if (cell->row() == m_codeRow) {
        m_inputCode = cell->textField()->text();
    }
}

bool PhoneVerificationViewController::cellShouldBeginCheck(PhoneVerificationCheckTableViewCell *)
{
    // Comes first so that a phone still being typed is stored in m_phone before it is tested.
    resignEditing();
    if (JVSDUtilities::isEmptyString(m_phone) || !JVSDUtilities::isValidPhoneNumber(m_phone.trimmed())) {
        JVSDUtilitiesAlerts::alertErrorMessage(InvalidPhoneText);
        return false;
    }
    return true;
}

void PhoneVerificationViewController::cellDidClickCheckButton(PhoneVerificationCheckTableViewCell *)
{
    // Set before the reload, which reads it to fill the hint row.
    m_isRequesting = true;
    reloadTableView();
    requestCode();
}

void PhoneVerificationViewController::requestCode()
{
    JVSDUtilitiesToast::showToastInView(view(), SendingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<PhoneVerificationViewController> self(this);
    // A copy, because m_phone can be edited before the reply; codeRequestDidFinish() compares the
    // two.
    const QString phone = m_phone;
    setActiveOperation(JurvanSDLibraryOrders::getSMSCheckPhone(
        NSStringExtensions::alphanumeric(phone),
        ReplyReading::handing(&VerifyCodeReply::verifyOf, [self, phone](const std::optional<QString> &verify) {
            // Runs even when the screen is gone, so the sending toast does not stay behind.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->codeRequestDidFinish(phone, verify);
        })));
}

void PhoneVerificationViewController::codeRequestDidFinish(const QString &phone, const std::optional<QString> &verify)
{
    // A reply for a phone edited meanwhile proves nothing about the phone now shown.
    if (!verify || verify->isEmpty() || phone != m_phone) {
        // An earlier digest for the phone now shown stays valid, and the code field stays as it
        // was.
        showToast(SendFailedText);
        return;
    }
    pf::NotificationCenter::defaultCenter().post(PhoneVerificationViewControllerRequestTimeCountNotification);
    m_check.codeWasSent(phone, *verify);
    // No reload is needed: the code cell asks cellShouldBeginEditing() when its field is next
    // about to be edited.
    m_codeEditable = true;
}

void PhoneVerificationViewController::confirm()
{
    // Stores a code still being typed in m_inputCode before it is read.
    resignEditing();
    // Trimming serves only the empty test; accepts() gets the text as typed, so "1234 " does not
    // match a sent "1234".
    if (m_inputCode.trimmed().isEmpty()) {
        showToast(NoCodeText);
        return;
    }
    // The answer is also false when no code was sent or the phone was changed since.
    if (!m_check.accepts(m_inputCode)) {
        showToast(WrongCodeText);
        return;
    }
    pf::NotificationCenter::defaultCenter().post(PhoneVerificationViewControllerDidVerifyNotification,
                                                 m_check.sentPhone());
}

void PhoneVerificationViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}









void PhoneVerificationViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                       const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    resignEditing();
}

void PhoneVerificationViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    // Ending the edit here also stores the typed phone or code, through cellDidEndEditing().
    resignEditing();
}
