/*
 * Runs a screen that shows an order and lets the user send a complaint about it with a written
 * reason. The data source calls back when it reloads, and the sections are added then: the order's
 * facts and products, if there is an order, and the reason field with the submit button in its
 * footer. Table callbacks are passed on to that data source. Submitting checks the text, moves the
 * state from Idle to Running and sends the request; a refusal returns it to Idle, while acceptance
 * sets Done and posts a notification.
 */
#include "ViewControllers/Payment/ComplainDetailViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Payment/OrderColors.h"
#include "ViewControllers/Payment/OrderCommonTableViewCell.h"
#include "ViewControllers/Payment/OrderProductRows.h"
#include "ViewControllers/Payment/TextViewTableViewCell.h"
#include "ViewControllers/Shared/FormCells/ButtonHeaderFooterView.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

JV_REGISTER_VIEW_CONTROLLER(ComplainDetailViewController)

namespace {

const QMarginsF kComplaintHeaderInsets(9, 9, 9, 9);
// Height for the sides of a section that carry no view: the order section's footer and the reason
// section's header.
constexpr qreal kNoHeaderOrFooter = 0.01;

std::shared_ptr<JurvanRow> complaintFactRow(const QString &title, const QString &value)
{
    auto row = std::make_shared<JurvanRow>();
    row->setCellClass(OrderCommonTableViewCell::ClassName);
    row->height = OrderCommonTableViewCell::height();
    row->text = title;
    row->detailText = value;
    return row;
}

SeparatorHeaderFooterView *complaintHeaderView()
{
    auto *header = new SeparatorHeaderFooterView;
    header->setTextInset(kComplaintHeaderInsets);
    header->textLabel()->setText(ComplainDetailViewController::HeaderText);
    header->textLabel()->setFont(pf::Font::boldSystem(12));
    return header;
}

} // namespace

ComplainDetailViewController::ComplainDetailViewController(QObject *parent) : PaymentBaseTableViewController(parent)
{
    m_keyboard.setWillShow([this](const KeyboardMove &) { keyboardWillShow(); });
    setTitle(TitleText);
    // Must be set before the first reload, since the sections are added in the delegate's
    // callback.
    m_dataSource.setDelegate(this);
}

JurvanTableViewDataSource &ComplainDetailViewController::dataSource()
{
    if (!m_dataSourceBuilt) {
        // Set before the reload, so that a call to dataSource() during it cannot start another.
        m_dataSourceBuilt = true;
        m_dataSource.reloadDataSource();
    }
    return m_dataSource;
}

void ComplainDetailViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    // The old row is dropped first, so reasonIndexPath finds nothing until the new row has been
    // added.
    m_textViewRow.reset();
    if (m_order)
        addOrderSection(dataSource);
    addReasonSection(dataSource);
}

void ComplainDetailViewController::addOrderSection(JurvanTableViewDataSource *dataSource)
{
    auto *header = complaintHeaderView();
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = header->sizeThatFits(QSizeF(pf::Screen::main().applicationFrame().width(), 0)).height();
    section->setHeaderView(header);
    section->footerHeight = kNoHeaderOrFooter;
    section->rows.append(complaintFactRow(QStringLiteral("订单号"), m_order->orderId));
    const QString created = JVSDUtilities::stringFromDate(m_order->createTime, QString());
    // An order whose creation time formats to an empty text shows 无 instead.
    section->rows.append(complaintFactRow(QStringLiteral("下单时间"), created.isEmpty() ? QStringLiteral("无") : created));
    // The payment row is left out when there is no message, so the product rows start at row 3
    // with it and at row 2 without.
    if (!m_order->payStatusMessage.isEmpty()) {
        auto row = complaintFactRow(QStringLiteral("支付方式"), m_order->payStatusMessage);
        row->attributedDetailText =
            AttributedText(m_order->payStatusMessage, {{AttributedText::ForegroundColorAttribute, OrderOrangeColor}});
        section->rows.append(row);
    }
    section->rows += OrderProductRows::rowsOf(*m_order);
    dataSource->addSectionDataSource(section);
}

void ComplainDetailViewController::addReasonSection(JurvanTableViewDataSource *dataSource)
{
    m_textViewRow = std::make_shared<JurvanRow>();
    m_textViewRow->setCellClass(TextViewTableViewCell::ClassName);
    m_textViewRow->height = TextViewTableViewCell::height();

    auto *footer = new ButtonHeaderFooterView;
    footer->topSeparator()->setHidden(true);
    footer->button()->setBackgroundColor(skinColor(SkinPalette::e));
    footer->button()->setTitle(SubmitText);
    footer->button()->titleLabel()->setFont(pf::Font::boldSystem(17));
    footer->button()->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { submit(); });
    // A reload during or after sending builds a new button, which must start disabled unless the
    // state is Idle.
    footer->button()->setEnabled(m_submission == Submission::Idle);
    // Remembered so that submit and complainAnswered can switch the button now in the footer.
    m_submitButton = footer->button();

    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = kNoHeaderOrFooter;
    section->rows.append(m_textViewRow);
    section->footerHeight = footer->sizeThatFits(QSizeF()).height();
    section->setFooterView(footer);
    dataSource->addSectionDataSource(section);
}

// Searches for the row object itself instead of assuming a place, as its section comes after the
// order section or stands alone.
std::optional<pf::IndexPath> ComplainDetailViewController::reasonIndexPath() const
{
    const JurvanTableViewDataSource::Sections &sections = m_dataSource.dataSource();
    for (int section = 0; section < sections.size(); ++section) {
        const qsizetype row = sections.at(section)->rows.indexOf(m_textViewRow);
        if (m_textViewRow && row >= 0)
            return pf::IndexPath(section, int(row));
    }
    return std::nullopt;
}

QString ComplainDetailViewController::reasonText() const
{
    const std::optional<pf::IndexPath> indexPath = reasonIndexPath();
    // The typed text is read from the cell's text view, not from the row; without such a cell the
    // result is empty and submit rejects it.
    const auto *cell = indexPath ? qobject_cast<TextViewTableViewCell *>(tableView()->cellForRowAtIndexPath(*indexPath))
                                 : nullptr;
    return cell ? cell->textView()->text() : QString();
}

void ComplainDetailViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void ComplainDetailViewController::submit()
{
    // A second tap while Running or after Done is ignored, and so is a submit without an order.
    if (m_submission != Submission::Idle || !m_order)
        return;
    if (!reasonIndexPath()) {
        showToast(NoRowText);
        return;
    }
    const QString reason = reasonText();
    // Accepted lengths run from 1 to kLimit inclusive, counted in QString's UTF-16 units, so an
    // emoji stored as a surrogate pair counts as 2.
    if (reason.isEmpty() || reason.size() > TextViewTableViewCell::kLimit) {
        JVSDUtilitiesAlerts::alertErrorMessage(WrongReasonText);
        return;
    }
    endEditing();
    // State and button change before the request is made, so a second one cannot start while it
    // runs.
    m_submission = Submission::Running;
    m_submitButton->setEnabled(false);
    JVSDUtilitiesToast::showToastInView(view(), SendingText, JVSDUtilitiesToast::kGravityCenter);
    // The answer may come after the screen is gone; the QPointer is null then, and the callback
    // skips the controller.
    QPointer<ComplainDetailViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::complainRefundWithOrder(
        m_order->orderId, reason, [self](const ReplyVerdict &verdict) {
            // Taken down before the check, so the sending toast goes even if the controller does
            // not exist any more.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->complainAnswered(verdict);
        }));
}

void ComplainDetailViewController::complainAnswered(const ReplyVerdict &verdict)
{
    if (!verdict.accepted()) {
        m_submission = Submission::Idle;
        // The button belongs to a table footer and may be gone by now.
        if (m_submitButton)
            m_submitButton->setEnabled(true);
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict));
        showToast(verdict.failureText(SendFailedText));
        return;
    }
    // Done is not reset here, so the button stays disabled after a complaint was accepted.
    m_submission = Submission::Done;
    showToast(SentText);
    // Posted now: the toast only shows it, and a later toast would drop it.
    pf::NotificationCenter::defaultCenter().post(DidComplainNotification);
}

void ComplainDetailViewController::endEditing()
{
    // Focus is given up through a notification, which needs no look-up of the cell; this
    // controller goes along as its value.
    pf::NotificationCenter::defaultCenter().post(TextViewTableViewCell::RequestResignFirstResponderNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

void ComplainDetailViewController::viewWillAppear(bool animated)
{
    PaymentBaseTableViewController::viewWillAppear(animated);
    // Paired with the stop in viewWillDisappear, so a keyboard opened on another screen does not
    // scroll this table.
    m_keyboard.start();
}

void ComplainDetailViewController::viewWillDisappear(bool animated)
{
    m_keyboard.stop();
    PaymentBaseTableViewController::viewWillDisappear(animated);
}

void ComplainDetailViewController::keyboardWillShow()
{
    if (const std::optional<pf::IndexPath> indexPath = reasonIndexPath()) {
        const QRectF row = tableView()->rectForRowAtIndexPath(*indexPath);
        // Brings the reason row to the top of the table and keeps the horizontal offset: a row
        // starting at 380 gives a vertical offset of 380.
        tableView()->setContentOffset(QPointF(tableView()->contentOffset().x(), row.top()), true);
    }
}

void ComplainDetailViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    endEditing();
}

void ComplainDetailViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    endEditing();
}

int ComplainDetailViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // Going through dataSource() builds the sections on the table's first question.
    return dataSource().numberOfSections();
}

int ComplainDetailViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return dataSource().numberOfRowsInSection(section);
}

pf::TableViewCell *ComplainDetailViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                               const pf::IndexPath &indexPath)
{
    pf::TableViewCell *cell = dataSource().tableViewCellForRowAtIndexPath(tableView, indexPath);
    const std::shared_ptr<JurvanRow> row = dataSource().rowDataSourceForIndexPath(indexPath);
    // The flag is applied in both directions, so a reused cell does not keep the separator state
    // of its earlier row.
    if (auto *separated = qobject_cast<JurvanSeparatorTableViewCell *>(cell); separated && row)
        separated->separator()->setHidden(row->separatorHidden);
    return cell;
}

qreal ComplainDetailViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return dataSource().heightForRowAtIndexPath(indexPath);
}

qreal ComplainDetailViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return dataSource().heightForHeaderInSection(section);
}

qreal ComplainDetailViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return dataSource().heightForFooterInSection(section);
}

pf::View *ComplainDetailViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    return dataSource().viewForHeaderInSection(section);
}

pf::View *ComplainDetailViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return dataSource().viewForFooterInSection(section);
}
