/*
 * Loads a coupon's claimers page by page and lets the owner change the coupon's notify flag.
 * viewDidLoad asks for the fresh coupon and the first page side by side; later pages come through
 * m_paged. Each good page ends in reloadTableView, which recomputes the counts and builds a new
 * header with a new switch. The choice therefore lives in m_coupon->notify, and m_notify holds the
 * value to compare with. The back button compares the two and either leaves or saves first, with
 * saveAnswered deciding whether the screen closes.
 */
#include "ViewControllers/Coupon/CouponNumberPickedUserListViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Coupon/CouponListRules.h"
#include "ViewControllers/Coupon/CouponScreenRegistration.h"
#include "ViewControllers/Coupon/JurvanCUBCouponTableViewCell.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

#include <cmath>

JV_REGISTER_COUPON_VIEW_CONTROLLER(CouponNumberPickedUserListViewController)

namespace {

// The reader of the list's pages.
using CouponClaimerPages = TypedPagedListRequests<&CouponListReply::claimerPageOf>;

constexpr qreal kNoHeight = 0.01;
constexpr qreal kSwitchWidth = 51;
constexpr qreal kSwitchTop = 6;
const QColor kSwitchRowBorder(220, 220, 220);
// Four digits reserve the width of a count. The text is measured with this placeholder, so the
// words around the number do not move as it changes.
const QString kCountSlot = QStringLiteral("0000");

qreal lineHeight()
{
    return std::ceil(pf::Font::lineHeight(pf::Font::boldSystem(15)));
}

QSizeF oneLine(const QString &text, const QFont &font)
{
    const QSizeF size = NSStringMySizeWithFont::mySizeWithFont(text, font);
    return {std::ceil(size.width()), std::ceil(size.height())};
}

} // namespace

// Leaves the coupon null, in which case viewDidLoad sends no request.
CouponNumberPickedUserListViewController::CouponNumberPickedUserListViewController(QObject *parent)
    : CouponNumberPickedUserListViewController(nullptr, parent)
{
}

// The paging helper gets fetchMoreData as its way to load more and a test for the last loaded row.
// With 20 rows, row 19 passes. The test reads data() at the time of the call, so it moves on as
// pages are appended.
CouponNumberPickedUserListViewController::CouponNumberPickedUserListViewController(
    const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent)
    : JurvanCouponListBaseViewController(parent), m_coupon(coupon),
      m_paged({{}, [this] { fetchMoreData(); }, {},
               [this](const pf::IndexPath &indexPath) { return indexPath.row() == data().size() - 1; }},
              &CursorPaging::endsAtNegativeOrNone)
{
    setTitle(Title);
}

CouponNumberPickedUserListViewController::~CouponNumberPickedUserListViewController()
{
    // Stops the coupon request if it is still running. Its reply also checks the guarded pointer
    // before touching the screen.
    if (m_upCouponOperation)
        m_upCouponOperation->cancel();
}

void CouponNumberPickedUserListViewController::loadTableView()
{
    // The base class comes first because the lines below already use tableView().
    JurvanCouponListBaseViewController::loadTableView();
    tableView()->setSeparatorInset(QMarginsF(JurvanCUBCouponTableViewCell::leftGap(), 0, 0, 0));
    m_paged.attach(tableView(), view());
    m_paged.loadFooter(kFooterHeight);
}

void CouponNumberPickedUserListViewController::viewDidLoad()
{
    JurvanCouponListBaseViewController::viewDidLoad();
    // Both requests read the coupon's id. Without one nothing loads, no page builds the header,
    // m_notify stays empty and the back button leaves at once.
    if (m_coupon && !m_coupon->couponId.isEmpty()) {
        getCoupon();
        fetchData();
    }
}

// Loading

void CouponNumberPickedUserListViewController::getCoupon()
{
    QPointer<CouponNumberPickedUserListViewController> self(this);
    m_upCouponOperation = JurvanSDLibraryCoupons::getCouponInfoWithCouponId(
        m_coupon->couponId, ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            // Null when the reply brings no accepted record; the coupon given at construction then
            // stays in use.
            const auto fresh = ReplyReading::acceptedRecordOf<JurvanCoupon>(verdict);
            if (!self || !fresh)
                return;
            // The switch shows what the owner chose; a refresh never undoes it.
            if (self->m_notify)
                fresh->notify = self->m_coupon->notify;
            // The whole object is replaced, so other holders of the old pointer keep the old
            // record. If this happens before the header is first built, the fresh notify value is
            // the one the switch starts with.
            self->m_coupon = fresh;
        }));
}

void CouponNumberPickedUserListViewController::fetchData()
{
    JVSDUtilitiesToast::showToastInView(view(), CouponListRules::LoadingToast, JVSDUtilitiesToast::kGravityCenter);
    QPointer<CouponNumberPickedUserListViewController> self(this);
    // Registered as the active operation so that the back button can cancel it.
    setActiveOperation(JurvanSDLibraryCoupons::getCouponUsersWithCouponId(
        m_coupon->couponId, QStringLiteral(""), CouponClaimersRules::kPageSize,
        CouponClaimerPages::reading([self](const std::optional<CouponListReply::ClaimerPage> &page) {
            if (!self)
                return;
            // The loading toast goes first, because pageArrived may put up a failure toast that a
            // later removal would take away.
            JVSDUtilitiesToast::removeToastFromParentView();
            self->pageArrived(page, true);
        })));
}

void CouponNumberPickedUserListViewController::fetchMoreData()
{
    QPointer<CouponNumberPickedUserListViewController> self(this);
    setActiveOperation(JurvanSDLibraryCoupons::getCouponUsersWithCouponId(
        m_coupon->couponId, m_paged.next(), CouponClaimersRules::kPageSize,
        CouponClaimerPages::reading([self](const std::optional<CouponListReply::ClaimerPage> &page) {
            if (!self)
                return;
            // The footer is reset before the result is examined, so a failed page also ends its
            // loading state.
            self->m_paged.resetTableDragFooterView();
            self->pageArrived(page, false);
        })));
}

void CouponNumberPickedUserListViewController::pageArrived(const std::optional<CouponListReply::ClaimerPage> &page,
                                                           bool first)
{
    // A failure leaves the rows, the total and the cursor untouched, so the next attempt to load
    // more asks for the same page again.
    if (!page) {
        JVSDUtilitiesToast::showToastInView(view(), CouponListRules::LoadFailedToast, 2,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // The first page starts the list over. The total is read from it alone; later pages add rows
    // without changing m_total.
    if (first) {
        mutableData().clear();
        m_total = page->total;
        m_paged.setIsNoMore(false);
    }
    mutableData().append(page->records);
    m_paged.setNext(page->next);
    reloadTableView();
}

void CouponNumberPickedUserListViewController::reloadTableView()
{
    // The counts come before the header, which prints them. The used count is worked out from the
    // loaded rows, so it can rise as further pages arrive, while the picked count also takes the
    // total into account.
    m_pickedUsersCount = CouponClaimersRules::pickedCount(m_total, data().size());
    m_usedUsersCount = CouponClaimersRules::usedCount(data());
    tableView()->reloadData();
    tableView()->setTableHeaderView(tableHeaderView());
}

// Header

pf::View *CouponNumberPickedUserListViewController::tableHeaderView()
{
    const qreal line = lineHeight();
    const qreal width = tableView()->bounds().width();
    // The height covers three text lines and the space around them. With a line of 18 it is 151:
    // the counts start at 74, take 54 for the lines and 3 for two gaps, end at 131 and leave 20
    // below.
    auto *header = new pf::View(QRectF(0, 0, width, 3 * line + 97));
    header->setBackgroundColor(tableView()->backgroundColor());

    const qreal barWidth = navigationBar()->bounds().width();
    auto *row = new pf::View(QRectF(0, kSwitchRowTop, barWidth, kSwitchRowHeight), header);
    row->setBackgroundColor(Qt::white);
    row->setBorderWidth(0.5);
    row->setBorderColor(kSwitchRowBorder);
    auto *label = new pf::Label(row);
    label->setFont(pf::Font::system(15));
    label->setTextColor(skinColor(SkinPalette::a));
    label->setText(SwitchText);
    const QSizeF labelSize = oneLine(SwitchText, label->font());
    // Centres the text in the row: a label 18 high in the 44 point row starts at 13.
    label->setFrame(QRectF(QPointF(kTextLeft, (kSwitchRowHeight - labelSize.height()) / 2), labelSize));
    // Recorded when the header is first built and kept on later rebuilds. Taking it again after a
    // toggle would make the changed value the baseline, and leaving would then save nothing.
    if (!m_notify)
        m_notify = m_coupon->notify;
    m_swi = new pf::Switch(row);
    // The switch keeps its own size; the constant width serves to place it at the right margin. A
    // bar 320 wide puts it at 320 - 15 - 51 = 254.
    m_swi->setFrame(QRectF(QPointF(barWidth - kTextLeft - kSwitchWidth, kSwitchTop), m_swi->frame().size()));
    // Read from the coupon and not from m_notify, so a header rebuilt after a toggle shows the
    // owner's current choice. It is set before the target is attached, so this initial position
    // cannot reach dealswitch and flip the flag.
    m_swi->setOn(m_coupon->notify);
    m_swi->addTarget(this, pf::Control::ValueChanged, [this](pf::Control *) { dealswitch(); });

    const QFont bold = pf::Font::boldSystem(15);
    auto *total = new pf::Label(QRectF(kTextLeft, kCountsTop, width - 2 * kTextLeft, line), header);
    total->setFont(bold);
    total->setTextColor(skinColor(SkinPalette::c));
    total->setBackgroundColor(header->backgroundColor());
    total->setText(QStringLiteral("当前共计"));
    // Running top of the count lines. With a line of 18 they stand at 93.5 and 113. The invalid
    // colour passed for the first one selects the default text colour.
    qreal top = kCountsTop + line + kCountsGap;
    for (pf::View *count : {countViewWithHeadHint(QStringLiteral("领取: "), m_pickedUsersCount, QColor(),
                                                  QStringLiteral(" 位用户"), bold),
                            countViewWithHeadHint(QStringLiteral("使用: "), m_usedUsersCount, skinColor(SkinPalette::e),
                                                  QStringLiteral(" 位用户"), bold)}) {
        count->setFrame(QRectF(QPointF(kTextLeft, top), count->frame().size()));
        header->addSubview(count);
        top += line + kCountsGap;
    }
    return header;
}

// Draws the full sentence with the placeholder in it, then lays an opaque label with the real
// number over the placeholder. The background must match the table's, or the covering label would
// show as a patch.
pf::View *CouponNumberPickedUserListViewController::countViewWithHeadHint(const QString &head, quint64 count,
                                                                          const QColor &countColor,
                                                                          const QString &tail, const QFont &font)
{
    const QColor background = tableView()->backgroundColor();
    const QString whole = head + kCountSlot + tail;
    auto *view = new pf::View(QRectF(QPointF(), oneLine(whole, font)));
    view->setBackgroundColor(background);
    auto *text = new pf::Label(view->bounds(), view);
    text->setFont(font);
    text->setTextColor(skinColor(SkinPalette::b));
    text->setText(whole);
    // The placeholder begins where the head text ends, measured with the same font. A head 36 wide
    // and a slot 34 wide give a covering label from 35 to 71.
    const qreal slotLeft = oneLine(head, font).width();
    // A point wider at both sides, so that no edge of the placeholder shows beside the count.
    auto *number = new pf::Label(QRectF(slotLeft - 1, 0, oneLine(kCountSlot, font).width() + 2, view->bounds().height()), view);
    number->setBackgroundColor(background);
    number->setFont(font);
    // Right alignment puts the last digit next to the tail, so 7 stands where the fourth zero was.
    number->setTextAlignment(pf::TextAlignment::Right);
    number->setTextColor(countColor.isValid() ? countColor : skinColor(SkinPalette::b));
    number->setText(QString::number(count));
    return view;
}

// Switch and leaving

void CouponNumberPickedUserListViewController::dealswitch()
{
    // Flips the stored flag without reading the switch. The two agree because the header sets the
    // switch from this flag and a refused save sets both back together.
    m_coupon->notify = !m_coupon->notify;
}

void CouponNumberPickedUserListViewController::navigationLeftButtonTapped()
{
    // While a save is under way further taps on back do nothing, so they cannot start a second
    // save or leave before the answer.
    if (isSaving())
        return;
    if (const auto operation = activeOperation())
        operation->cancel();
    // An empty m_notify means the header was never built, so there is no choice to save. Toggling
    // twice returns to the first value and also leaves without a request.
    if (!m_coupon || !m_notify || m_coupon->notify == *m_notify)
        pop();
    else
        updateCoupon();
}

void CouponNumberPickedUserListViewController::pop()
{
    FramePresenter::leave(this, true);
}

void CouponNumberPickedUserListViewController::updateCoupon()
{
    JVSDUtilitiesToast::showToastInView(view(), SavingToast, JVSDUtilitiesToast::kGravityCenter);
    QPointer<CouponNumberPickedUserListViewController> self(this);
    // Holding the operation is what makes isSaving() true; saveAnswered ends that by resetting it.
    m_upDateOperation = JurvanSDLibraryCoupons::updateCouponWithCouponId(
        m_coupon->couponId, NotifyParam, m_coupon->notify,
        ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            if (!self)
                return;
            // Removed before saveAnswered runs, since that may show the failure toast.
            JVSDUtilitiesToast::removeToastFromParentView();
            // An error is printed here and nothing more; whether the save counts as done depends
            // on verdict.accepted().
            if (verdict.error())
                PRINT_FAILURE_DIAGNOSTIC(verdict.error()->localizedDescription());
            self->saveAnswered(verdict.accepted());
        }));
}

void CouponNumberPickedUserListViewController::saveAnswered(bool accepted)
{
    // Cleared before either outcome is handled. If it stayed set after a refusal, the back button
    // would keep ignoring taps.
    m_upDateOperation.reset();
    if (accepted) {
        // The saved value becomes the new baseline, so the flag and m_notify agree when the screen
        // is left.
        m_notify = m_coupon->notify;
        pop();
        return;
    }
    // The server keeps the old setting, and so does the screen; a second back leaves.
    JVSDUtilitiesToast::showToastInView(view(), SaveFailedToast, 2, JVSDUtilitiesToast::kGravityCenter);
    // Equal values again mean that the next tap on back pops without another request. The back
    // button starts a save only when m_notify holds a value.
    m_coupon->notify = *m_notify;
    if (m_swi)
        m_swi->setOn(*m_notify);
}

// Table

int CouponNumberPickedUserListViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 1;
}

int CouponNumberPickedUserListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(data().size());
}

pf::TableViewCell *CouponNumberPickedUserListViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                            const pf::IndexPath &indexPath)
{
    // A missing cell and one of another type both come out of the cast as null and lead to a new
    // cell.
    auto *cell = qobject_cast<JurvanCUBCouponTableViewCell *>(
        table->dequeueReusableCell(JurvanCUBCouponTableViewCell::ReuseIdentifier));
    if (!cell)
        cell = new JurvanCUBCouponTableViewCell;
    // Set on reused cells too, so that taps on the message icon reach this screen.
    cell->setDelegate(this);
    cell->setCoupon(couponAt(indexPath.row()));
    return cell;
}

qreal CouponNumberPickedUserListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return JurvanCUBCouponTableViewCell::height();
}

qreal CouponNumberPickedUserListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kNoHeight;
}

qreal CouponNumberPickedUserListViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kNoHeight;
}

void CouponNumberPickedUserListViewController::tableViewWillDisplayCell(pf::TableView *table, pf::TableViewCell *cell,
                                                                        const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(Qt::white);
    Q_UNUSED(table);
    // Tells the paging helper which row is about to appear, so that it can apply the last-row test
    // given in the constructor.
    m_paged.tableViewWillDisplayCell(indexPath);
}

QString CouponNumberPickedUserListViewController::otherUserIdAt(int row) const
{
    // Each row's record is a coupon that carries its claimer. The record and its user may each be
    // null, and both cases become an empty id.
    const auto claimed = couponAt(row);
    const QString userId = claimed && claimed->user ? claimed->user->userId : QString();
    // Without a current user there is nothing to compare, and any claimer with an id can be
    // opened.
    const auto current = JurvanSDLibraryAccount::getCurrentUser();
    // A row without a claimer, or the owner's own, opens nothing.
    if (userId.isEmpty() || (current && current->userId == userId))
        return QString();
    return userId;
}

void CouponNumberPickedUserListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *,
                                                                                const pf::IndexPath &indexPath)
{
    const QString userId = otherUserIdAt(indexPath.row());
    if (userId.isEmpty())
        return;
    FramePresenter::push(UserHomeOpener::otherUserHome(userId), this);
}

void CouponNumberPickedUserListViewController::couponUserTableViewCellDidClickMessageIcon(
    JurvanCouponUserBaseTableViewCell *cell)
{
    // The icon reports its cell, not a row, so the row is looked up from the table at the time of
    // the tap.
    const pf::IndexPath indexPath = tableView()->indexPathForCell(cell);
    const QString userId = otherUserIdAt(indexPath.row());
    // The binding check runs only once there is somebody to write to.
    if (userId.isEmpty() || !UIViewControllerExtensions::isWeiboBinded(this))
        return;
    // The page is made from its class name and its properties are set by name, so this code needs
    // no header for it. It may come back null, hence the test before the title is set.
    auto conversation = ScreenByName::make(QStringLiteral("PublicViewController"));
    ScreenByName::set(conversation.get(), "taskId", userId);
    ScreenByName::set(conversation.get(), "taskType", 1);
    ScreenByName::set(conversation.get(), "leftNaviButtonType", 1);
    // The record's user can be read without another check, because otherUserIdAt returned an id
    // and that requires a user.
    if (conversation)
        conversation->setTitle(couponAt(indexPath.row())->user->userName);
    FramePresenter::push(std::move(conversation), this);
}

// Paging footer

void CouponNumberPickedUserListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void CouponNumberPickedUserListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

void CouponNumberPickedUserListViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    m_paged.refreshFooterDidTriggerRefresh(view);
}

// Answered by the paging helper, which also receives the footer's trigger, so both rest on the
// same loading state.
bool CouponNumberPickedUserListViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}
