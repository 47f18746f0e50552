/*
 * Lists the user's coupon numbers by segment, one table section for each number, and loads further
 * pages on demand. Choosing a segment runs fetchData, which stores the segment in m_rules and
 * requests a first page; pageArrived then takes the reply into m_rules, copies the list to the
 * base class and reloads the table. m_ticket ties each reply to the first page it belongs to, so
 * that late replies of an earlier choice are dropped. The views depend on each other in order:
 * bar, segmented view, table.
 */
#include "ViewControllers/Coupon/CouponNumberSortedListViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/Model/JurvanCoupon.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Coupon/CouponNumberSortedOutdatedTableViewCell.h"
#include "ViewControllers/Coupon/CouponNumberSortedUsedTableViewCell.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"

JV_REGISTER_VIEW_CONTROLLER(CouponNumberSortedListViewController)

namespace {

// The reader of the list's pages.
using CouponNumberPages = TypedPagedListRequests<&CouponListReply::numberPageOf>;

using Rules = CouponNumberSortedListRules;

constexpr qreal kSortedListHeaderHeight = 10;

using Request = WelmRequestOperation::Ptr (*)(const QString &, JurvanSDLibraryCoupons::CompletionBlock);

// Picks the library call for a segment, so that requestPage can treat all three alike. The expired
// case leaves the switch and shares the final return, which gives every path a result.
Request requestOf(Rules::Segment segment)
{
    switch (segment) {
    case Rules::Segment::Unused:
        return &JurvanSDLibraryCoupons::getMyValidCouponNumbersWithOffset;
    case Rules::Segment::Used:
        return &JurvanSDLibraryCoupons::getMyUsedCouponNumbersWithOffset;
    case Rules::Segment::Outdated:
        break;
    }
    return &JurvanSDLibraryCoupons::getMyOutdatedCouponNumbersWithOffset;
}

// The class made here must match the identifier, which comes from the same segment. A cell stored
// under another segment's identifier would later be recycled with the wrong look.
CouponNumberSortedTableViewCell *newCell(Rules::Segment segment, const QString &identifier)
{
    switch (segment) {
    case Rules::Segment::Unused:
        return new CouponNumberSortedTableViewCell(identifier);
    case Rules::Segment::Used:
        return new CouponNumberSortedUsedTableViewCell(identifier);
    case Rules::Segment::Outdated:
        break;
    }
    return new CouponNumberSortedOutdatedTableViewCell(identifier);
}

} // namespace

// m_paged is built from m_rules.paging(), so m_rules has to be declared before it in the class.
// The last callback tells whether a row is the final one: with 20 numbers that is section 19, as
// each number has its own section.
CouponNumberSortedListViewController::CouponNumberSortedListViewController(QObject *parent)
    : JurvanCouponListBaseViewController(parent),
      m_paged({{}, [this] { fetchMoreData(); }, {},
               [this](const pf::IndexPath &indexPath) { return indexPath.section() == m_rules.count() - 1; }},
              m_rules.paging())
{
    setTitle(Title);
}

CouponNumberSortedListViewController::~CouponNumberSortedListViewController() = default;

// Building.

void CouponNumberSortedListViewController::loadNavigationBar()
{
    // The base class has to build the bar first, since the segmented view is placed at its lower
    // edge.
    JurvanCouponListBaseViewController::loadNavigationBar();
    loadSegmentedView();
}

void CouponNumberSortedListViewController::loadSegmentedView()
{
    const qreal top = navigationBar()->frame().bottom();
    m_segmentedView = new JurvanSegmentedView(QRectF(0, top, view()->bounds().width(), kSegmentsHeight), view());
    m_segmentedView->setDelegate(this);
    m_segmentedView->setContentInset(QMarginsF(kSegmentsLeftInset, 0, 0, 0));
    QList<std::shared_ptr<JurvanSegmentedItem>> items;
    for (int index = 0; index < Rules::kSegmentCount; ++index) {
        // The items must follow the order of the enum, because fetchData turns the selected row
        // straight back into a Segment.
        const Rules::SegmentInfo info = Rules::info(Rules::Segment(index));
        auto item = std::make_shared<JurvanSegmentedItem>();
        item->title = info.title;
        // The width is measured from the item, so its title has to be set before. A title measured
        // at 60 gives 85 for the unused segment (25 extra) and 60 for the expired one (0 extra).
        item->width = JurvanSegmentedView::widthOfItem(item.get()) + info.extraWidth;
        items.append(item);
    }
    m_segmentedView->setItems(items);
}

void CouponNumberSortedListViewController::loadTableView()
{
    JurvanCouponListBaseViewController::loadTableView();
    QRectF frame = tableView()->frame();
    // setTop moves the upper edge and leaves the lower one in place. A table from 44 to 460 whose
    // segmented view ends at 84 shrinks from 416 to 376 in height.
    frame.setTop(m_segmentedView->frame().bottom());
    tableView()->setFrame(frame);
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    // The paging helper gets the table only once its frame is final.
    m_paged.attach(tableView(), view());
    m_paged.loadFooter(kFooterHeight);
}

void CouponNumberSortedListViewController::viewDidLoad()
{
    JurvanCouponListBaseViewController::viewDidLoad();
    addObservers();
    fetchData();
}

void CouponNumberSortedListViewController::addObservers()
{
    // std::exchange returns the old value: false on the first call, which goes on to register, and
    // true on later ones, which stop here. A second registration would handle each deletion twice.
    if (std::exchange(m_addedObserver, true))
        return;
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JurvanCBCheckForUserViewControllerDidDeleteCouponNotification,
        [this](const pf::Notification &notification) { didDeleteCoupon(notification); });
}

// Pages.

void CouponNumberSortedListViewController::fetchData()
{
    // A first page replaces the list, so the table jumps back to its top without animation.
    tableView()->setContentOffset(QPointF(0, 0), false);
    const auto segment = Rules::segmentAt(m_segmentedView->selectedIndexPath().row());
    // A selection outside the segments requests nothing and keeps the list as it is.
    if (!segment)
        return;
    // The segment has to be stored before the request, because requestPage chooses the library
    // call by it.
    m_rules.setSegment(*segment);
    JVSDUtilitiesToast::showToastInView(view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    requestPage(QStringLiteral(""), true);
}

void CouponNumberSortedListViewController::fetchMoreData()
{
    // Continues from the offset kept by the paging state and starts no new ticket, so the reply
    // still belongs to the current first page.
    requestPage(m_rules.paging().next(), false);
}

void CouponNumberSortedListViewController::requestPage(const QString &offset, bool first)
{
    // Only a first page raises the ticket. If a request with ticket 4 is still running when
    // another segment is chosen, the ticket becomes 5 and the reply carrying 4 is ignored, be it a
    // first or a next page.
    if (first)
        ++m_ticket;
    QPointer<CouponNumberSortedListViewController> self(this);
    setActiveOperation(requestOf(m_rules.segment())(
        offset, CouponNumberPages::reading([self, first, ticket = m_ticket](
                    const std::optional<CouponListReply::NumberPage> &page, const ReplyVerdict &verdict) {
            // With the page gone, only the toast is left to clear. A stale reply on a living page
            // leaves the toast alone, as it may belong to the newer request.
            if (!self) {
                JVSDUtilitiesToast::removeToastFromParentView();
                return;
            }
            if (self->m_ticket == ticket)
                self->pageArrived(first, page, verdict);
        })));
}

void CouponNumberSortedListViewController::pageArrived(bool first, const std::optional<CouponListReply::NumberPage> &page,
                                                       const ReplyVerdict &verdict)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    // The footer returns from its loading state whether or not the next page turns out usable.
    if (!first)
        m_paged.resetTableDragFooterView();
    // This call changes both the list and the paging state, so it has to come before coupons() and
    // isNoMore() are read below.
    const bool usable = first ? m_rules.firstPageAnswered(page) : m_rules.nextPageAnswered(page);
    if (!usable) {
        // A next page without a list is only dropped; a first page or a refusal says so.
        if (first || verdict.error() || verdict.refused())
            showToast(FailedText);
        return;
    }
    // The base class has its own list, which has to be brought in line after every change to
    // m_rules.
    mutableData() = m_rules.coupons();
    if (m_paged.isNoMore())
        m_paged.setFooterInstalled(false);
    reloadLater();
}

void CouponNumberSortedListViewController::reloadLater()
{
    // The reload is posted to the main queue instead of being run inside the reply or notification
    // handler that changed the list.
    pf::MainQueue::post(this, [this] { tableView()->reloadData(); });
}

void CouponNumberSortedListViewController::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *,
                                                                               const pf::IndexPath &)
{
    fetchData();
}

void CouponNumberSortedListViewController::refreshFooterDidTriggerRefresh(JVDragFooterView *view)
{
    m_paged.refreshFooterDidTriggerRefresh(view);
}

bool CouponNumberSortedListViewController::refreshFooterDataSourceIsLoading(JVDragFooterView *view)
{
    return m_paged.refreshFooterDataSourceIsLoading(view);
}

// Rows.

int CouponNumberSortedListViewController::numberOfSectionsInTableView(pf::TableView *)
{
    // Each number is a section with a single row, so the section header makes the gap between the
    // cards. A coupon is therefore looked up by section, not by row.
    return m_rules.count();
}

int CouponNumberSortedListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return 1;
}

pf::TableViewCell *CouponNumberSortedListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                        const pf::IndexPath &indexPath)
{
    // Each segment has its own identifier, so a cell recycled after a change of segment is of the
    // class that newCell would make.
    const QString identifier = Rules::info(m_rules.segment()).reuseIdentifier;
    auto *cell = qobject_cast<CouponNumberSortedTableViewCell *>(tableView->dequeueReusableCell(identifier));
    if (!cell)
        cell = newCell(m_rules.segment(), identifier);
    cell->setCoupon(m_rules.couponAt(indexPath.section()));
    return cell;
}

qreal CouponNumberSortedListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return CouponNumberSortedTableViewCell::height();
}

qreal CouponNumberSortedListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSortedListHeaderHeight;
}

void CouponNumberSortedListViewController::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                                                    const pf::IndexPath &indexPath)
{
    cell->setBackgroundColor(tableView->backgroundColor());
    // Tells the paging helper which row comes into view, the kind of index path its last-row
    // callback from the constructor takes.
    m_paged.tableViewWillDisplayCell(indexPath);
}

void CouponNumberSortedListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *,
                                                                            const pf::IndexPath &indexPath)
{
    const auto coupon = m_rules.couponAt(indexPath.section());
    // The reload runs later than the change to the list, so a tapped row may no longer have a
    // coupon behind it.
    if (!coupon)
        return;
    FramePresenter::push(ScreenByName::makeWithRecord(QRCodePageClassName, ScreenRequest::Initializer::WithCoupon, coupon),
                         this);
}

void CouponNumberSortedListViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    m_paged.scrollViewDidScroll(scrollView);
}

void CouponNumberSortedListViewController::scrollViewDidEndDragging(pf::ScrollView *scrollView, bool)
{
    m_paged.scrollViewDidEndDragging(scrollView);
}

// A number deleted on its coupon page.

void CouponNumberSortedListViewController::didDeleteCoupon(const pf::Notification &notification)
{
    // The return to this list comes before the coupon is looked at, so it happens even if the
    // deleted number is not shown here. Without the contains test a list that is not on the stack
    // would be asked for.
    if (navigationController() && navigationController()->viewControllers().contains(this))
        navigationController()->popToViewController(this, true);
    const auto coupon = std::dynamic_pointer_cast<JurvanCoupon>(notification.object().value<pf::CodingPtr>());
    // An object that is not a coupon casts to null. That, or a coupon with no match in the list,
    // leaves the table without a reload.
    if (!coupon || !m_rules.removeCoupon(*coupon))
        return;
    mutableData() = m_rules.coupons();
    reloadLater();
}

void CouponNumberSortedListViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}
