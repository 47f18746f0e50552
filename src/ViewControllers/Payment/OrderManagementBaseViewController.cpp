/*
 * Runs a tabbed, paged list of orders whose tabs, requests and rows come from subclasses. A tab
 * change or a refresh asks for a first page and the drag footer for the next one; each answer goes
 * through m_rules, which holds the orders, the badges and which orders have an action running.
 * reloadTableView then rebuilds m_sections from those orders, and the table callbacks read only
 * that list for counts, heights and rows. Section n must stay order n of m_rules, so a changed
 * order list needs reloadTableView before the table is used again.
 */
#include "ViewControllers/Payment/OrderManagementBaseViewController.h"


#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Payment/OrderFooterTableViewCell.h"
#include "ViewControllers/Payment/OrderManagementIndicatorView.h"
#include "ViewControllers/Payment/OrderManagementSegmentedItem.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "ViewControllers/Shared/FormCells/JurvanSeparatorTableViewCell.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

#include <cmath>

namespace {

// No error counts as not cancelled, so a normal answer passes on to the rules.
bool wasCancelled(const std::optional<pf::Error> &error)
{
    return error && error->code() == WelmURLError::Cancelled;
}

} // namespace

OrderManagementBaseViewController::OrderManagementBaseViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Grouped, parent)
{
}

OrderManagementBaseViewController::~OrderManagementBaseViewController()
{
    // The refresh header and the drag footer hold this object as their delegate; clearing it keeps
    // them from calling into a controller that is being destroyed. Either may be null if it was
    // never made.
    if (tableRefreshSubview())
        tableRefreshSubview()->setDelegate(nullptr);
    if (tableFooterView())
        tableFooterView()->setDelegate(nullptr);
}

// Building.

void OrderManagementBaseViewController::loadView()
{
    // The order matters: the base class comes first because the tabs are placed by the navigation
    // bar and the table, and the notice comes last because its position depends on the table's
    // frame after the tabs have shortened it.
    RefreshMoreTableViewController::loadView();
    loadSegmentedView();
    loadIndicatorView();
}

void OrderManagementBaseViewController::loadTableView()
{
    RefreshMoreTableViewController::loadTableView();
    tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
}

void OrderManagementBaseViewController::loadSegmentedView()
{
    const qreal top = navigationBar()->frame().bottom();
    m_segmentedView = new JurvanSegmentedView(QRectF(0, top, view()->bounds().width(), kSegmentsHeight), view());
    m_segmentedView->setDelegate(this);
    m_segmentedView->setClipsContent(false);
    QRectF frame = tableView()->frame();
    // Moves only the top edge, so the table gives up height and keeps its bottom. With a
    // navigation bar ending at 64, the tabs take 64 to 104 and the table starts at 104.
    frame.setTop(m_segmentedView->frame().bottom());
    tableView()->setFrame(frame);
}

void OrderManagementBaseViewController::loadIndicatorView()
{
    m_indicatorView = new OrderManagementIndicatorView;
    m_indicatorView->setHidden(true);
    m_indicatorView->imageView()->setImage(pf::ImageCatalog::shared().named(EmptyImageName));
    m_indicatorView->textLabel()->setText(EmptyText);
    tableView()->addSubview(m_indicatorView);
    // Measured only after the picture and the text are set, since both decide the size.
    const QSizeF size = m_indicatorView->sizeThatFits(QSizeF());
    const QRectF area = view()->bounds();
    const QRectF centred(std::round((area.width() - size.width()) / 2), std::round((area.height() - size.height()) / 2),
                         size.width(), size.height());
    // The notice is centred in the whole view but is a child of the table, so the table's origin
    // is taken off. In a 320 by 568 view a 120 by 110 notice is centred at (100, 229); with the
    // table at (0, 104) its frame starts at (100, 125).
    m_indicatorView->setFrame(centred.translated(-tableView()->frame().topLeft()));
}

void OrderManagementBaseViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    // Must come before the first refresh: it fills m_items, which status() reads directly. With an
    // empty list status() would give a null string instead of the first tab's code.
    reloadSegmentedView();
    pullTableViewToRefresh();
    // The table's top hairline hides under the tab bar's.
    tableView()->setFrame(tableView()->frame().adjusted(0, -1, 0, 0));
}

OrderManagementBaseViewController::Items OrderManagementBaseViewController::itemsOfTabs(std::span<const Tab> tabs)
{
    Items items;
    for (const Tab &tab : tabs) {
        auto item = std::make_shared<OrderManagementSegmentedItem>();
        item->title = QString::fromUtf8(tab.title);
        item->status = QString::fromUtf8(tab.status);
        // The title has to be set before this line, because the width is measured from the item.
        item->width = JurvanSegmentedView::widthOfItem(item.get()) + kTabGap;
        items.append(item);
    }
    return items;
}

void OrderManagementBaseViewController::prepareForPopover()
{
    // Gives up the list's page requests before the base class prepares to go. An action started by
    // processOrder is not among them and runs on.
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

// Tabs.

const OrderManagementBaseViewController::Items &OrderManagementBaseViewController::segmentedItems()
{
    // The tabs are made on first use and then kept, so the badges written by reloadSegmentedView
    // stay on the same items. A subclass that returns no tabs is asked again at each call.
    if (m_items.isEmpty())
        m_items = makeSegmentedItems();
    return m_items;
}

QString OrderManagementBaseViewController::status() const
{
    // Before the tab view exists, row 0 is assumed. A row outside m_items, such as a negative one
    // when nothing is selected, gives a null string.
    const int index = m_segmentedView ? m_segmentedView->selectedIndexPath().row() : 0;
    return index >= 0 && index < m_items.size() ? m_items.at(index)->status : QString();
}

QString OrderManagementBaseViewController::selectedTitle() const
{
    const int index = m_segmentedView ? m_segmentedView->selectedIndexPath().row() : 0;
    return index >= 0 && index < m_items.size() ? m_items.at(index)->title : QString();
}

void OrderManagementBaseViewController::reloadSegmentedView()
{
    // The tab view takes a list of the base item type, and a QList of derived pointers does not
    // convert to it, so the pointers are copied one by one. The items themselves stay shared with
    // m_items.
    QList<std::shared_ptr<JurvanSegmentedItem>> items;
    for (const auto &item : segmentedItems()) {
        item->badge = m_rules.badgeForStatus(item->status);
        items.append(item);
    }
    m_segmentedView->setItems(items);
}

// A new tab starts from the top; its rows replace the old tab's when they come.
void OrderManagementBaseViewController::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *,
                                                                              const pf::IndexPath &)
{
    // The old tab's requests go first, so that their answers do not land in the new tab. The
    // refresh header is reset by hand because didFetchData returns on a cancelled request before
    // it gets to its own reset, and the rules hear of the change before the new page is asked for.
    m_requests.leave();
    JVSDUtilitiesToast::removeToastFromParentView();
    resetTableRefreshSubview();
    m_rules.tabChanged();
    tableView()->setContentOffset(QPointF(0, 0), false);
    pullTableViewToRefresh();
}

// Pages.

void OrderManagementBaseViewController::reloadFirstPage()
{
    refreshTableHeaderDidTriggerRefresh(tableRefreshSubview());
}

void OrderManagementBaseViewController::refreshSubviewDidTriggerRefresh()
{
    // The tab's status is copied now, so the request asks for the tab that was selected when the
    // refresh began. The null offset asks for the first page.
    const QString tab = status();
    m_requests.startFirstPage(
        QString(), [this, tab](Completion completion) { return getOrdersWithStatus(tab, QString(), std::move(completion)); },
        [this](const OrderPageReply &page, const ReplyVerdict &verdict) { didFetchData(page, verdict); });
}

void OrderManagementBaseViewController::footerViewDidTriggerMore()
{
    const QString tab = status();
    // The cursor is the one stored by the last page that was used; it is captured together with
    // the status so that the two belong to the same list.
    const QString offset = next();
    m_requests.startNextPage(
        [this, tab, offset](Completion completion) { return getOrdersWithStatus(tab, offset, std::move(completion)); },
        [this](const OrderPageReply &page, const ReplyVerdict &verdict) { didFetchMoreData(page, verdict); });
}

void OrderManagementBaseViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

bool OrderManagementBaseViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // Each order is one section, so the last section is the last order. With no orders the right
    // side is -1, which no real section matches.
    return indexPath.section() == m_rules.count() - 1;
}

void OrderManagementBaseViewController::didFetchData(const OrderPageReply &page, const ReplyVerdict &verdict)
{
    // A cancelled request is no failure: it shows no toast and leaves the rows, the badges and the
    // refresh header to whoever cancelled it.
    if (wasCancelled(verdict.error()))
        return;
    resetTableRefreshSubview();
    const OrderManagementRules::Answer answer = m_rules.firstPageAnswered(page);
    if (answer.used) {
        if (answer.badgeChanged)
            reloadSegmentedView();
        setNext(answer.next);
    } else {
        showToast(answer.failureText);
    }
    // Runs after a failure too, so the table and the empty notice match whatever orders the rules
    // hold after the answer.
    reloadTableView();
    reloadIndicatorView();
    // Called last, so a subclass finds the new sections already in place.
    if (answer.used)
        didShowFirstPage(page);
}

void OrderManagementBaseViewController::didFetchMoreData(const OrderPageReply &page, const ReplyVerdict &verdict)
{
    // Unlike the refresh header in didFetchData, the footer is reset even for a cancelled request,
    // so it does not stay in its loading state.
    resetTableDragFooterView();
    if (wasCancelled(verdict.error()))
        return;
    const OrderManagementRules::Answer answer = m_rules.nextPageAnswered(page);
    // A failed next page leaves the rows and the stored cursor untouched, so the next drag asks
    // for the same page again.
    if (!answer.used) {
        showToast(answer.failureText);
        return;
    }
    if (answer.badgeChanged)
        reloadSegmentedView();
    setNext(answer.next);
    reloadTableView();
    reloadIndicatorView();
}

void OrderManagementBaseViewController::reloadTableView()
{
    // The sections are rebuilt from all orders, also after a next page. Appending one section per
    // order, in order, is what lets dataForIndexPath look up an order by its section number.
    m_sections.clear();
    qsizetype rows = 0;
    for (const auto &order : m_rules.orders()) {
        m_sections.append(sectionForOrder(order));
        rows += m_sections.last()->rows.size();
    }
    // Counts the rows of all sections: three orders with 3, 4 and 3 rows pass 10.
    m_textLayouts.keepFor(rows);
    tableView()->reloadData();
}

void OrderManagementBaseViewController::reloadIndicatorView()
{
    m_indicatorView->setHidden(m_rules.count() > 0);
}

// Actions.

void OrderManagementBaseViewController::confirmThenProcessOrder(const QString &question,
                                                                const std::shared_ptr<JurvanOrder> &order,
                                                                const Action &request, const QString &succeedToastText)
{
    if (!order || m_rules.isActing(order->orderId))
        return;
    auto *alert = new pf::AlertView(QString(), question, nullptr, QStringLiteral("取消"), {QStringLiteral("确认")});
    // The question can outlive this screen, so the handler holds a guarded pointer and does
    // nothing once the controller is gone. Any button but the confirming one also ends here
    // without a request.
    QPointer<OrderManagementBaseViewController> self(this);
    alert->setDismissHandler([self, alert, order, request, succeedToastText](int index) {
        if (self && index == alert->firstOtherButtonIndex())
            self->processOrder(order, request, succeedToastText);
    });
    alert->show();
}

void OrderManagementBaseViewController::processOrder(const std::shared_ptr<JurvanOrder> &order, const Action &request,
                                                     const QString &succeedToastText)
{
    // Checked again even after confirmThenProcessOrder, since another action on the same order may
    // have started while the question was open.
    if (!order || m_rules.isActing(order->orderId))
        return;
    const QString orderId = order->orderId;
    // Marked before the buttons are refreshed, because reloadActionStates reads this mark to turn
    // them off, and before the request, so a second tap finds the order busy.
    m_rules.actionStarted(orderId);
    reloadActionStates();
    JVSDUtilitiesToast::showToastInView(view(), ProcessingText, JVSDUtilitiesToast::kGravityCenter);
    // Not the screen's active operation: a tab change must not cut off an action the server may
    // already have carried out.
    QPointer<OrderManagementBaseViewController> self(this);
    // Only the order's id is kept for the reply, as the list may have been replaced by then.
    request([self, orderId, succeedToastText](const ReplyVerdict &verdict) {
        if (self)
            self->didProcessOrder(orderId, verdict, succeedToastText);
    });
}

void OrderManagementBaseViewController::didProcessOrder(const QString &orderId, const ReplyVerdict &verdict,
                                                        const QString &succeedToastText)
{
    // The busy toast goes first; removing it later could take the result's toast away with it.
    JVSDUtilitiesToast::removeToastFromParentView();
    const bool succeeded = verdict.accepted();
    // The rules must know the outcome before the buttons are refreshed: a failure turns them on
    // again for another try, while a success keeps them off until the reloaded page replaces the
    // rows.
    m_rules.actionEnded(orderId, succeeded);
    reloadActionStates();
    if (!succeeded) {
        showToast(verdict.messageOr(ProcessFailedText));
        return;
    }
    if (!succeedToastText.isEmpty())
        showToast(succeedToastText);
    reloadFirstPage();
}

void OrderManagementBaseViewController::reloadActionStates()
{
    // Only the cells on screen are touched. Rows that scroll in later get the same state from
    // fillCell.
    for (pf::TableViewCell *cell : tableView()->visibleCells()) {
        const auto order = dataForIndexPath(tableView()->indexPathForCell(cell));
        if (order)
            setActionsEnabledOfCell(cell, !m_rules.isActing(order->orderId));
    }
}

void OrderManagementBaseViewController::setActionsEnabledOfCell(pf::TableViewCell *cell, bool enabled)
{
    // Only footer cells carry action buttons; for other cells this does nothing.
    if (auto *footer = qobject_cast<OrderFooterTableViewCell *>(cell))
        for (PaymentButton *button : footer->buttonItemView()->buttons())
            button->setEnabled(enabled);
}

void OrderManagementBaseViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

void OrderManagementBaseViewController::observeOnce(const QString &name,
                                                    std::function<void(const pf::Notification &)> handler)
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, name);
    center.addObserver(this, name, [this, name, handler = std::move(handler)](const pf::Notification &notification) {
        pf::NotificationCenter::defaultCenter().removeObserver(this, name);
        handler(notification);
    });
}

void OrderManagementBaseViewController::popBackToSelf()
{
    pf::NavigationController *stack = navigationController();
    // Popping is skipped when this list is already on top or has left the stack, so calling it
    // twice does no harm.
    if (stack && stack->viewControllers().contains(this) && stack->topViewController() != this)
        stack->popToViewController(this, true);
}

bool OrderManagementBaseViewController::pushScreen(std::unique_ptr<pf::ViewController> screen)
{
    if (!screen)
        return false;
    FramePresenter::push(std::move(screen), this);
    return true;
}

// Rows.

std::shared_ptr<JurvanRow> OrderManagementBaseViewController::rowDataSourceForIndexPath(const pf::IndexPath &indexPath) const
{
    // An index outside the current sections or rows gives null; the callers turn that into a plain
    // cell or a height of 0.
    if (indexPath.section() < 0 || indexPath.section() >= m_sections.size())
        return nullptr;
    const auto &rows = m_sections.at(indexPath.section())->rows;
    return indexPath.row() >= 0 && indexPath.row() < rows.size() ? rows.at(indexPath.row()) : nullptr;
}

std::shared_ptr<JurvanOrder> OrderManagementBaseViewController::dataForIndexPath(const pf::IndexPath &indexPath) const
{
    // Reads the rules, not m_sections, and relies on both having the same order. The row plays no
    // part, so every row of a section gives the same order.
    return m_rules.orderAt(indexPath.section());
}

bool OrderManagementBaseViewController::isSelectableIndexPath(const pf::IndexPath &) const
{
    return false;
}

int OrderManagementBaseViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return int(m_sections.size());
}

int OrderManagementBaseViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section)->rows.size()) : 0;
}

pf::TableViewCell *OrderManagementBaseViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                     const pf::IndexPath &indexPath)
{
    const std::shared_ptr<JurvanRow> row = rowDataSourceForIndexPath(indexPath);
    if (!row)
        return new pf::TableViewCell(JurvanRow::DefaultIdentifier);
    // Cells are reused by the row's identifier, and a new one is made by class name through the
    // registry. didMakeCell runs only for new cells, so a subclass sets its delegate once per
    // cell, while fillCell runs each time.
    pf::TableViewCell *cell = tableView->dequeueReusableCell(row->identifier());
    if (!cell) {
        cell = TableCellClassRegistry::make(row->cellClass(), row->style, row->identifier());
        m_textLayouts.adopt(cell);
        didMakeCell(cell);
    }
    fillCell(cell, row);
    return cell;
}

void OrderManagementBaseViewController::fillCell(pf::TableViewCell *cell, const std::shared_ptr<JurvanRow> &row)
{
    if (auto *rowCell = dynamic_cast<JurvanRowCell *>(cell))
        rowCell->setRow(row);
    // Set on every fill, in both directions: a reused footer may still have its buttons off from
    // an order that was busy.
    if (const auto orderRow = std::dynamic_pointer_cast<OrderTableViewRow>(row); orderRow && orderRow->order)
        setActionsEnabledOfCell(cell, !m_rules.isActing(orderRow->order->orderId));
    if (auto *separated = dynamic_cast<JurvanSeparatorTableViewCell *>(cell))
        separated->separator()->setHidden(row->separatorHidden);
}

qreal OrderManagementBaseViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const auto row = rowDataSourceForIndexPath(indexPath);
    return row ? row->height : 0;
}

qreal OrderManagementBaseViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return section >= 0 && section < m_sections.size() ? m_sections.at(section)->headerHeight : 0;
}

qreal OrderManagementBaseViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section >= 0 && section < m_sections.size() ? m_sections.at(section)->footerHeight : 0;
}

void OrderManagementBaseViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                         const pf::IndexPath &indexPath)
{
    // The highlight is cleared for every tap, but only rows a subclass declares selectable go on
    // to didSelectOrderRow; the default declares none.
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (isSelectableIndexPath(indexPath))
        didSelectOrderRow(indexPath);
}
