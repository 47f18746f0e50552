/*
 * Runs the closing form from the request for reasons to the server's answer to the close. Loading
 * the view starts the request; its answer goes into m_form, and the table and the picker are then
 * refilled from there. The message reaches m_form when editing ends and again at submit, which
 * checks the form before sending it. The picker and the keyboard take turns: endAllEditing puts
 * both away before either is brought up. A flag keeps a second reasons request from overlapping
 * the first, and the submission state does the same for the close.
 */
#include "ViewControllers/Payment/OrderClosedDetailViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Payment/OrderClosedDetailTableViewCell.h"
#include "ViewControllers/Payment/OrderClosedDetailTextViewTableViewCell.h"
#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

namespace {

std::unique_ptr<OrderClosedDetailViewController> makeOrderClosedDetail(const ScreenRequest &request)
{
    // The screen can't work without an order id, so a request made with another initializer gets
    // no screen.
    if (request.initializer != ScreenRequest::Initializer::WithOrderId)
        return nullptr;
    auto screen = std::make_unique<OrderClosedDetailViewController>(request.argument);
    screen->setHidesBottomBarWhenPushed(request.hidesBottomBarWhenPushed);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(OrderClosedDetailViewController, makeOrderClosedDetail)

const QRectF kSubmitButtonFrame(265, 6, 45, 31);
const QMarginsF kClosedDetailHeaderInsets(13, 8.5, 13, 8.5);
const QString kReasonIdentifier = QStringLiteral("OrderClosedDetailTableViewCell");
const QString kRemarkIdentifier = QStringLiteral("OrderClosedDetailTextViewTableViewCell");
constexpr qreal kNoFooter = 0.01;
constexpr int kReasonRow = 0;
constexpr int kRemarkRow = 1;

// Builds a new header at each call, so the one kept for measuring is never the one on show.
SeparatorHeaderFooterView *closingHeaderView()
{
    auto *header = new SeparatorHeaderFooterView;
    header->textLabel()->setText(OrderClosedDetailViewController::HeaderText);
    header->setTextInset(kClosedDetailHeaderInsets);
    header->textLabel()->setTextColor(skinColor(SkinPalette::b));
    header->textLabel()->setFont(pf::Font::system(14));
    return header;
}

} // namespace

OrderClosedDetailViewController::OrderClosedDetailViewController(const QString &orderId, QObject *parent)
    : PaymentBaseTableViewController(parent), m_orderId(orderId), m_reasonRow(std::make_shared<JurvanRow>()),
      m_remarkRow(std::make_shared<JurvanRow>())
{
    m_keyboard.setWillShow([this](const KeyboardMove &) { keyboardWillShow(); });
    setTitle(TitleText);
}

OrderClosedDetailViewController::~OrderClosedDetailViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void OrderClosedDetailViewController::loadView()
{
    // The base goes first: the button and the picker sheet are attached to the navigation bar and
    // the view.
    PaymentBaseTableViewController::loadView();
    loadSubmitButton();
    loadPickerView();
}

void OrderClosedDetailViewController::loadSubmitButton()
{
    m_submitButton = new pf::Button(kSubmitButtonFrame);
    m_submitButton->setTitle(SubmitText);
    m_submitButton->setTitleColor(skinColor(SkinPalette::i));
    m_submitButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { submit(); });
    navigationBar()->setRightButton(m_submitButton);
}

void OrderClosedDetailViewController::loadPickerView()
{
    // The sheet must exist before the next two lines, as pickerView() gives null without it.
    m_pickerSheet = new DonePickerSheet(view());
    pickerView()->setDataSource(this);
    pickerView()->setDelegate(this);
}

pf::PickerView *OrderClosedDetailViewController::pickerView() const
{
    return m_pickerSheet ? m_pickerSheet->pickerView() : nullptr;
}

void OrderClosedDetailViewController::viewDidLoad()
{
    PaymentBaseTableViewController::viewDidLoad();
    fetchReasons(true);
}

void OrderClosedDetailViewController::viewWillAppear(bool animated)
{
    PaymentBaseTableViewController::viewWillAppear(animated);
    // The keyboard is followed from appearing to disappearing, so one raised for another screen
    // doesn't scroll this table.
    m_keyboard.start();
}

void OrderClosedDetailViewController::viewWillDisappear(bool animated)
{
    m_keyboard.stop();
    PaymentBaseTableViewController::viewWillDisappear(animated);
}

void OrderClosedDetailViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// Reasons

void OrderClosedDetailViewController::fetchReasons(bool busyToast)
{
    // One request at a time: repeated touches on an empty reason row don't pile up.
    // reasonsAnswered clears the flag.
    if (m_fetchingReasons)
        return;
    m_fetchingReasons = true;
    if (busyToast)
        JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    // The answer may come after the screen is gone. The guarded pointer is then null, yet the busy
    // toast is still removed, because that step comes before the check.
    QPointer<OrderClosedDetailViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::getReasonOfClosingOrder(
        m_orderId, [self, busyToast](const ReplyVerdict &verdict) {
            if (busyToast)
                JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->reasonsAnswered(busyToast, verdict);
        }));
}

void OrderClosedDetailViewController::reasonsAnswered(bool busyToast, const ReplyVerdict &verdict)
{
    // Cleared before the verdict is looked at, so a failed request can be made again.
    m_fetchingReasons = false;
    // The form is left untouched on an error, since takeReasons runs only without one. An empty
    // list is not a failure: it is taken, no failure toast appears, and the next touch on the
    // reason row asks again.
    if (verdict.error() || !m_form.takeReasons(ReplyReading::textsOf(verdict))) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict));
        if (busyToast)
            showToast(FetchFailedText);
    }
    reloadSoon();
}

void OrderClosedDetailViewController::reloadSoon()
{
    // Put off to the main queue, so that a choice made in the picker's own didSelectRow doesn't
    // reload the picker from within that callback.
    pf::MainQueue::post(this, [this] {
        tableView()->reloadData();
        pickerView()->reloadAllComponents();
    });
}

// The picker

bool OrderClosedDetailViewController::isPickerShown() const
{
    return m_pickerSheet && m_pickerSheet->isShown();
}

void OrderClosedDetailViewController::showPicker()
{
    // The index is -1 while no offered reason is chosen; the wheel then stays where it is.
    const qsizetype chosen = m_form.chosenIndex();
    if (chosen >= 0)
        pickerView()->selectRow(int(chosen), 0, false);
    m_pickerSheet->show();
}

int OrderClosedDetailViewController::numberOfComponents(pf::PickerView *)
{
    return 1;
}

int OrderClosedDetailViewController::numberOfRowsInComponent(pf::PickerView *, int)
{
    return int(m_form.reasons().size());
}

QString OrderClosedDetailViewController::titleForRow(pf::PickerView *, int row, int)
{
    // value() gives an empty string for a row outside the list, where at() would assert, for
    // instance if the picker still asks by an older count.
    return m_form.reasons().value(row);
}

void OrderClosedDetailViewController::didSelectRow(pf::PickerView *, int row, int)
{
    // The choice takes effect as the wheel stops on a row, without waiting for the sheet's bar. An
    // index outside the list changes nothing.
    if (m_form.chooseReason(row))
        reloadSoon();
}

// Editing

void OrderClosedDetailViewController::endAllEditing()
{
    // Hiding the sheet or moving the focus may lead back here; the flag makes such a nested call
    // do nothing.
    if (m_endingEditing)
        return;
    m_endingEditing = true;
    if (isPickerShown())
        m_pickerSheet->hide();
    pf::NotificationCenter::defaultCenter().post(OrderClosedDetailTextViewTableViewCell::RequestResignFirstResponderNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
    m_endingEditing = false;
}

OrderClosedDetailTextViewTableViewCell *OrderClosedDetailViewController::messageCell() const
{
    // The cast gives null if that row has no message cell at the moment, so callers must check.
    return qobject_cast<OrderClosedDetailTextViewTableViewCell *>(
        tableView()->cellForRowAtIndexPath(pf::IndexPath(0, kRemarkRow)));
}

bool OrderClosedDetailViewController::cellShouldBeginEditing(BankCardTableViewCell *)
{
    // Must come before showPicker: it hides the sheet too, and would take away a picker just
    // shown.
    endAllEditing();
    if (!m_form.reasons().isEmpty()) {
        showPicker();
        return false;
    }
    showToast(NoReasonsText);
    // Asked without the busy toast, so the message just shown isn't replaced by it. If this
    // request fails as well, only the diagnostic tells of it.
    fetchReasons(false);
    return false;
}

bool OrderClosedDetailViewController::cellShouldBeginEditing(OrderClosedDetailTextViewTableViewCell *)
{
    // Puts the picker away before the keyboard comes up for the message.
    endAllEditing();
    return true;
}

void OrderClosedDetailViewController::cellDidBeginEditing(PaymentTextViewTableViewCell *)
{
    if (isPickerShown())
        m_pickerSheet->hide();
}

void OrderClosedDetailViewController::cellDidEndEditing(PaymentTextViewTableViewCell *cell)
{
    // Typing alone doesn't change the form; the text is stored here, once editing ends.
    m_form.setRemark(cell->textView()->text());
}

void OrderClosedDetailViewController::keyboardWillShow()
{
    // Scrolls the message row to the top, clear of the keyboard. With a header of 34 points and
    // the reason row's 44 above it, the row's top and the new vertical offset are 78.
    const QRectF row = tableView()->rectForRowAtIndexPath(pf::IndexPath(0, kRemarkRow));
    tableView()->setContentOffset(QPointF(tableView()->contentOffset().x(), row.top()), true);
}

void OrderClosedDetailViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    endAllEditing();
}

void OrderClosedDetailViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    endAllEditing();
}

// Sending

void OrderClosedDetailViewController::submit()
{
    // Stops a second tap while a close is running, and every later one once the order is closed.
    if (m_submission != Submission::Idle)
        return;
    endAllEditing();
    // Takes the text straight from the cell, so what is on screen is what gets checked. An empty
    // view, or no cell, leaves the message stored earlier.
    if (OrderClosedDetailTextViewTableViewCell *cell = messageCell(); cell && !cell->textView()->text().isEmpty())
        m_form.setRemark(cell->textView()->text());
    // Each case but Ready returns before the state changes, so the seller can correct the form and
    // submit again. A message of 101 units stops at TooLong even if the reason is missing too.
    switch (m_form.check()) {
    case OrderClosingForm::Check::TooLong:
        showToast(TooLongText);
        return;
    case OrderClosingForm::Check::NoReason:
        showToast(NoReasonsText);
        fetchReasons(false);
        return;
    case OrderClosingForm::Check::NeedsDetail:
        showToast(NeedsDetailText);
        return;
    case OrderClosingForm::Check::Ready:
        break;
    }
    // Set before the request is made, so no second close can start while its answer is awaited.
    m_submission = Submission::Running;
    m_submitButton->setEnabled(false);
    JVSDUtilitiesToast::showToastInView(view(), ClosingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<OrderClosedDetailViewController> self(this);
    setActiveOperation(JurvanSDLibraryOrders::cancelOrder(
        m_orderId, m_form.reason(), m_form.remark(), [self](const ReplyVerdict &verdict) {
            // The toast goes first and without regard to self, as the screen may have been
            // destroyed meanwhile.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                self->closeAnswered(verdict);
        }));
}

void OrderClosedDetailViewController::closeAnswered(const ReplyVerdict &verdict)
{
    if (!verdict.accepted()) {
        // Back to Idle, with the button enabled again: a refused close may be retried with the
        // same form.
        m_submission = Submission::Idle;
        m_submitButton->setEnabled(true);
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict));
        showToast(verdict.failureText(CloseFailedText));
        return;
    }
    // The button stays disabled and no code leaves this state, so one screen closes its order at
    // most once.
    m_submission = Submission::Done;
    showToast(ClosedText);
    // Posted now: the toast only shows it, and a later toast would drop it.
    pf::NotificationCenter::defaultCenter().post(DidSubmitNotification);
}

// The table: the reason row, then the message row.

int OrderClosedDetailViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 1;
}

int OrderClosedDetailViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return 2;
}

pf::TableViewCell *OrderClosedDetailViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                  const pf::IndexPath &indexPath)
{
    if (indexPath.row() == kReasonRow) {
        auto *cell = qobject_cast<OrderClosedDetailTableViewCell *>(tableView->dequeueReusableCell(kReasonIdentifier));
        if (!cell) {
            cell = new OrderClosedDetailTableViewCell(0, kReasonIdentifier);
            // The controller inherits two kinds of cell delegate; the cast names the one meant for
            // this row.
            cell->setDelegate(static_cast<BankCardTableViewCellDelegate *>(this));
        }
        // A new row each time, so the cell takes the reason chosen since.
        m_reasonRow = std::make_shared<JurvanRow>();
        m_reasonRow->text = m_form.reason();
        cell->setRow(m_reasonRow);
        return cell;
    }
    auto *cell = qobject_cast<OrderClosedDetailTextViewTableViewCell *>(tableView->dequeueReusableCell(kRemarkIdentifier));
    if (!cell) {
        cell = new OrderClosedDetailTextViewTableViewCell(kRemarkIdentifier);
        cell->setDelegate(static_cast<OrderClosedDetailTextViewTableViewCellDelegate *>(this));
    }
    // The same row object serves every time, unlike the reason row, because the message cell
    // stores the row without showing its text.
    m_remarkRow->text = m_form.remark();
    cell->setRow(m_remarkRow);
    return cell;
}

qreal OrderClosedDetailViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return indexPath.row() == kReasonRow ? OrderClosedDetailTableViewCell::height()
                                         : OrderClosedDetailTextViewTableViewCell::height();
}

qreal OrderClosedDetailViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    // Built at the first call and kept for all later screens. The header's text and font are
    // fixed, so the height varies with the view's width alone.
    static SeparatorHeaderFooterView *const measuring = closingHeaderView();
    return measuring->sizeThatFits(QSizeF(view()->bounds().width(), 0)).height();
}

qreal OrderClosedDetailViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kNoFooter;
}

pf::View *OrderClosedDetailViewController::tableViewViewForHeaderInSection(pf::TableView *, int)
{
    return closingHeaderView();
}
