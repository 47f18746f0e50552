/*
 * Shows a paged list of products under a header made of headline pictures, a strip of columns and
 * a prompt. Page loads run through m_requests; an accepted reply lands in m_list, from which the
 * header, the rows and the paging are then drawn on the main queue. Taps on columns, cards and
 * headlines push a screen through FramePresenter, while a pick in the column grid replaces the
 * grid in its stack. Opening a column may mark it as read and post
 * ClipCountsDidChangeNotification, which this page also observes to redraw its badges.
 */
#include "ViewControllers/CommercialStreet/EssenceBaseViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SimpleShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/UtilHelper.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/Text/JurvanTextDescriptor.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/CommercialStreet/EssenceBaseViewTableViewCell.h"
#include "ViewControllers/CommercialStreet/EssenceTypesView.h"
#include "ViewControllers/CommercialStreet/StreetColumnsViewController.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

namespace {

constexpr float kFailureToastSeconds = 2;
constexpr qreal kHeaderMinimumHeight = 0.01;
constexpr qreal kPromptFontSize = 14;
constexpr qint32 kColumnWithoutSegments = 5;
constexpr qint32 kPlaceholderColumnType = 1;

} // namespace

EssenceBaseViewController::EssenceBaseViewController(QObject *parent)
    : RefreshMoreTableViewController(pf::TableView::Style::Plain, parent)
{
}

EssenceBaseViewController::~EssenceBaseViewController()
{
    // Leaves the requests first, so that no reply is expected by an object that is going away.
    m_requests.leave();
    if (m_focusImageView) {
        // The picture view may still exist here, so it is cut off from this object before it could
        // call a destroyed delegate.
        m_focusImageView->setDelegate(nullptr);
        m_focusImageView->stopAnimating();
    }
}

void EssenceBaseViewController::loadTableView()
{
    RefreshMoreTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    const qreal width = table->bounds().width();
    // The header is the parent of the pictures, the prompt and the strip. The frames given here
    // are provisional: reloadTableHeaderView places the visible parts once there is content.
    m_headerView = new pf::View(QRectF(0, 0, width, kHeaderMinimumHeight));
    table->setTableHeaderView(m_headerView);
    m_focusImageView = new JurvanFocusImageView(QRectF(0, 0, width, width / kFocusAspect), m_headerView);
    m_focusImageView->setDelegate(this);
    m_focusImageView->setHidden(true);
    m_promptLabel = new JurvanActionLabel(QRectF(0, 0, width, kPromptHeight), m_headerView);
    m_promptLabel->setHidden(true);
    m_promptLabel->setTextAlignment(pf::TextAlignment::Center);
    m_promptLabel->setTextColor(skinColor(SkinPalette::b));
    m_promptLabel->setFont(pf::Font::system(kPromptFontSize));
    m_typesView = new EssenceTypesView(QRectF(), m_headerView);
    m_typesView->setDelegate(this);
}

void EssenceBaseViewController::viewDidLoad()
{
    RefreshMoreTableViewController::viewDidLoad();
    pf::NotificationCenter::defaultCenter().addObserver(this, ClipCountsDidChangeNotification,
                                                         [this](const pf::Notification &) { clipCountsDidChange(); });
    pullTableViewToRefresh();
}

void EssenceBaseViewController::prepareForPopover()
{
    // The requests are left before the base class does its own part, so no page reply is being
    // waited for meanwhile.
    m_requests.leave();
    RefreshMoreTableViewController::prepareForPopover();
}

void EssenceBaseViewController::pullTableViewToRefresh()
{
    RefreshMoreTableViewController::pullTableViewToRefresh();
    // The label is missing until loadTableView has run. An old prompt would contradict the load
    // now starting; the next header reload decides whether it returns.
    if (m_promptLabel)
        m_promptLabel->setHidden(true);
}

// Requests.

void EssenceBaseViewController::refreshSubviewDidTriggerRefresh()
{
    fetchData();
}

void EssenceBaseViewController::footerViewDidTriggerMore()
{
    fetchMoreData();
}

void EssenceBaseViewController::footerViewDidCancelMore()
{
    m_requests.cancelNextPage();
}

bool EssenceBaseViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    // True for the last product alone: with 20 products that is row 19. An empty list matches no
    // row.
    return indexPath.row() + 1 == m_list.products().size();
}

EssenceBaseViewController::Requests::Start EssenceBaseViewController::streetPage(const QString &offset)
{
    // The returned function may run after this page is gone, so it holds a guarded pointer and
    // then yields no operation. The offset is copied in, so later changes to the list's cursor
    // don't alter a request already prepared.
    QPointer<EssenceBaseViewController> page(this);
    return [page, offset](Requests::Completion completion) -> Requests::Operation {
        return page ? page->requestStreetPage(offset, std::move(completion)) : nullptr;
    };
}

void EssenceBaseViewController::fetchData()
{
    m_requests.startFirstPage(BusyText, streetPage(QStringLiteral("")),
                              [this](const std::optional<StreetPageReply> &page, const ReplyVerdict &verdict) {
                                  didFetchData(page, verdict);
                              });
}

void EssenceBaseViewController::fetchMoreData()
{
    // The cursor is read from the list at this moment, so it belongs to the last page the list
    // accepted.
    m_requests.startNextPage(streetPage(m_list.next()),
                             [this](const std::optional<StreetPageReply> &page, const ReplyVerdict &verdict) {
                                 didFetchMoreData(page, verdict);
                             });
}

void EssenceBaseViewController::didFetchData(const std::optional<StreetPageReply> &page, const ReplyVerdict &verdict)
{
    // A cancelled request leaves everything alone: the busy toast, the refresh header and the list
    // stay as they are, and no failure is shown.
    if (verdict.error() && verdict.error()->code() == WelmURLError::Cancelled)
        return;
    m_requests.removeBusyToast();
    // Done before the reply is judged, so the pull ends after a failure as well as after a
    // success.
    resetTableRefreshSubview();
    // The list itself decides whether the reply is usable. If it refuses, the reader gets a toast
    // and the table isn't reloaded.
    if (!m_list.firstPageAnswered(page)) {
        showFailure(verdict);
        return;
    }
    // Paging is settled before the reload is posted, so the table is redrawn with the footer state
    // of the new page.
    applyPaging();
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void EssenceBaseViewController::didFetchMoreData(const std::optional<StreetPageReply> &page,
                                                 const ReplyVerdict &verdict)
{
    if (verdict.error() && verdict.error()->code() == WelmURLError::Cancelled)
        return;
    // The counterpart of didFetchData for the footer: the drag footer is reset instead of the
    // refresh header, and there is no busy toast to remove because startNextPage was given no text
    // for one.
    resetTableDragFooterView();
    if (!m_list.nextPageAnswered(page)) {
        showFailure(verdict);
        return;
    }
    applyPaging();
    pf::MainQueue::post(this, [this] { reloadTableView(); });
}

void EssenceBaseViewController::showFailure(const ReplyVerdict &verdict)
{
    // The details of reply and error go to the diagnostic output; the reader sees one fixed text
    // whatever the cause.
    PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    JVSDUtilitiesToast::showToastInView(view(), EssenceFeedList::FailureText, kFailureToastSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}

// "-1" ends the paging until the next refresh; any other cursor leaves the footer as it was.
void EssenceBaseViewController::applyPaging()
{
    if (m_list.isNoMore())
        setNext(RefreshMoreTableViewController::NoMoreNext);
}

// Header and table.

void EssenceBaseViewController::reloadTableView()
{
    reloadTableHeaderView();
    tableView()->reloadData();
}

void EssenceBaseViewController::reloadTableHeaderView()
{
    pf::TableView *table = tableView();
    // The picture view can ask for a header reload too, so the table and the header are checked
    // here and not by the callers.
    if (!table || !m_headerView)
        return;
    const qreal width = table->bounds().width();
    // Running y position, and in the end the header's height. With pictures 160 high and a strip
    // of 50, the strip starts at 160, the prompt at 210 plus kPromptGap, and the header ends below
    // the prompt.
    qreal height = 0;

    m_focusImageView->setHeadlines(m_list.headlines());
    // A single picture is shown without animation, as there is nothing to change to; with none the
    // view is hidden and takes no height.
    if (m_list.headlines().size() < 2)
        m_focusImageView->stopAnimating();
    else
        m_focusImageView->startAnimating();
    m_focusImageView->setHidden(m_list.headlines().isEmpty());
    if (!m_list.headlines().isEmpty()) {
        m_focusImageView->setFrame(QRectF(0, 0, width, width / kFocusAspect));
        height += m_focusImageView->frame().height();
    }

    m_typesView->setColumns(m_list.displayingColumns());
    // The strip measures itself for the table's width, and whatever height it reports moves the
    // prompt down.
    const QSizeF strip = m_typesView->sizeThatFits(QSizeF(width, 0));
    m_typesView->setFrame(QRectF(QPointF(0, height), strip));
    height += strip.height();

    const bool offline = !UtilHelper::isNetWorkReachabled();
    // Offline wins over the product count: the prompt then appears above rows that are already
    // loaded, while online it appears only for an empty list.
    if (offline || m_list.products().isEmpty()) {
        showPrompt(offline);
        m_promptLabel->setFrame(QRectF(0, height + kPromptGap, width, kPromptHeight));
        height += kPromptGap + kPromptHeight;
    } else {
        m_promptLabel->setHidden(true);
    }

    // With no pictures, strip or prompt the sum is 0, and the header keeps the small minimum
    // height it was created with.
    m_headerView->setFrame(QRectF(0, 0, width, std::max(height, kHeaderMinimumHeight)));
    // Assigned again after the resize, because the table has to learn the header's new height.
    table->setTableHeaderView(m_headerView);
}

void EssenceBaseViewController::showPrompt(bool offline)
{
    m_promptLabel->setHidden(false);
    if (!offline) {
        m_promptLabel->setText(EmptyText);
        // The action block may still be set from an earlier offline prompt; clearing the
        // identifier keeps the plain empty text from being tied to it.
        m_promptLabel->setActionIdentifier(QString());
        return;
    }
    m_promptLabel->setText(NSAttributedStringExtensions::attributedStringWithDescriptors(
        {JurvanTextDescriptor(OfflineText, std::nullopt, m_promptLabel->textColor()),
         JurvanTextDescriptor(ReloadText, std::nullopt, skinColor(SkinPalette::d))}));
    // Repeats the text of the second descriptor, so the differently coloured part is the one that
    // acts.
    m_promptLabel->setActionIdentifier(ReloadText);
    // The block is the same for every offline prompt, so it is set once. It holds a guarded
    // pointer because the label can outlive the page.
    if (!m_promptLabel->actionBlock()) {
        QPointer<EssenceBaseViewController> page(this);
        m_promptLabel->setActionBlock([page](JurvanActionLabel *) {
            if (page)
                page->pullTableViewToRefresh();
        });
    }
}

// Badges.

QString EssenceBaseViewController::clipIdForNotificationCenterWithColumn(const SteetColumn &column) const
{
    // Both the badges on display and reloadBadgeOfColumn take their key from here, so they ask
    // about the same counter.
    return column.clipId;
}

void EssenceBaseViewController::clipCountsDidChange()
{
    // The notification can arrive when the strip doesn't exist.
    if (!m_typesView)
        return;
    const JurvanNotificationCenter &counter = JurvanNotificationCenter::defaultCenter();
    // Works on the columns the strip is showing, not on those in m_list, so the badges match the
    // strip even when the list has a newer reply that isn't drawn yet.
    m_typesView->setColumnBadges(EssenceFeedList::badgesOf(
        m_typesView->columns(), m_typesView->columnBadges(),
        [this](const SteetColumn &column) { return clipIdForNotificationCenterWithColumn(column); },
        [&counter](const QString &key) { return counter.hasNewContentWithClip(key); },
        [&counter](const QString &key) { return counter.badgeNumberOfClip(key); }));
}

void EssenceBaseViewController::reloadBadgeOfColumn(const SteetColumn &column)
{
    JurvanNotificationCenter &counter = JurvanNotificationCenter::defaultCenter();
    const QString key = clipIdForNotificationCenterWithColumn(column);
    // The exception compares the column's own clipId, not the counter key. Without new content
    // nothing is changed and no notification goes out.
    if (!counter.hasNewContentWithClip(key) || column.clipId == EssenceFeedList::KeptBadgeColumnId)
        return;
    counter.setClipToLatest(key);
    // Reaches this page's own observer too, which is how the strip loses the badge just cleared.
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification);
}

// Columns.

std::unique_ptr<pf::ViewController> EssenceBaseViewController::commercialColumnViewControllerWithColumn(
    const std::shared_ptr<SteetColumn> &column)
{
    auto screen = ScreenByName::makeWithRecord(QStringLiteral("CommercialColumnViewController"),
                                               ScreenRequest::Initializer::WithClip, column);
    ScreenByName::set(screen.get(), "leftNaviButtonType", JVNavigationBar::Back);
    // Set in both cases: a column whose sub is 5 hides the segmented bar, any other value shows
    // it.
    ScreenByName::set(screen.get(), "segmentedBarHidden", column->sub == kColumnWithoutSegments);
    return screen;
}

void EssenceBaseViewController::typesViewDidSelectColumn(EssenceTypesView *, const std::shared_ptr<SteetColumn> &column,
                                                         int)
{
    if (!column)
        return;
    // The placeholder isn't a column to open: it leads to a grid of all columns, including those
    // the strip leaves out. It returns before the badge step, so no badge is cleared for it.
    if (column->streetColumnType == kPlaceholderColumnType) {
        auto grid = std::make_unique<StreetColumnsViewController>(m_list.allColumns());
        // A pick in the grid comes back through controllerDidSelectColumn.
        grid->setDelegate(this);
        FramePresenter::push(std::move(grid), this);
        return;
    }
    reloadBadgeOfColumn(*column);
    FramePresenter::push(commercialColumnViewControllerWithColumn(column), this);
}

void EssenceBaseViewController::controllerDidSelectColumn(StreetColumnsViewController *controller,
                                                          const std::shared_ptr<SteetColumn> &column, quint64)
{
    if (!column)
        return;
    reloadBadgeOfColumn(*column);
    pf::NavigationController *stack = controller->navigationController();
    if (!stack)
        return;
    // The new screen takes the grid's place, so going back skips the grid: a stack of page and
    // grid becomes page and column.
    QList<pf::ViewController *> screens = stack->viewControllers();
    const qsizetype at = screens.indexOf(controller);
    if (at < 0)
        return;
    auto screen = commercialColumnViewControllerWithColumn(column);
    if (!screen)
        return;
    // Set by hand, since this screen enters the stack without FramePresenter.
    screen->setHidesBottomBarWhenPushed(true);
    // Ownership is given up only here, after the last early return, so a screen that isn't used is
    // still deleted by its pointer.
    screens.replace(at, screen.release());
    stack->setViewControllers(screens, true);
}

// Rows.

const std::shared_ptr<JurvanProduct> &EssenceBaseViewController::productAt(int row) const
{
    // No range check: the caller must pass a row that is in the list.
    return m_list.products().at(row);
}

int EssenceBaseViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_list.products().size());
}

pf::TableViewCell *EssenceBaseViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                            const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<EssenceBaseViewTableViewCell *>(
        table->dequeueReusableCell(EssenceBaseViewTableViewCell::CellIdentifier));
    // Covers both an empty reuse pool and a cell of another class. The delegate is set once, as a
    // reused cell keeps it.
    if (!cell) {
        cell = new EssenceBaseViewTableViewCell;
        cell->setDelegate(this);
    }
    const int row = indexPath.row();
    const auto &product = productAt(row);
    const bool last = row + 1 == m_list.products().size();
    cell->setProduct(product, m_list.takeCountReset(product->productId), last);
    // Expansion is kept in the list by row, so it is set both ways here; otherwise a reused cell
    // would show the state of its previous row.
    cell->setShowsFullContent(m_list.isExpanded(row));
    return cell;
}

qreal EssenceBaseViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    const int row = indexPath.row();
    // Uses the same expansion state, product and last-row flag as the cell itself. If the two
    // calculations drift apart, the height no longer fits the content.
    return EssenceBaseViewTableViewCell::heightWithShowsFullContent(m_list.isExpanded(row), productAt(row),
                                                                    row + 1 == m_list.products().size());
}

void EssenceBaseViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // The row is checked against the current list before productAt, which does no check of its
    // own.
    if (indexPath.row() < 0 || indexPath.row() >= m_list.products().size())
        return;
    std::unique_ptr<QObject> made = productAt(indexPath.row())->controllerWithShop(nullptr);
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    // An object that isn't a screen stays with its first pointer and is deleted on return.
    if (!screen)
        return;
    // Handed from one owning pointer to the other, so that exactly one of them deletes the screen.
    made.release();
    FramePresenter::push(std::unique_ptr<pf::ViewController>(screen), this);
}

// Card taps.

std::shared_ptr<JurvanProduct> EssenceBaseViewController::productOfCell(EssenceBaseViewTableViewCell *cell) const
{
    return cell ? cell->product() : nullptr;
}

void EssenceBaseViewController::cellDidClickAvatar(EssenceBaseViewTableViewCell *cell)
{
    const auto product = productOfCell(cell);
    const auto shop = product ? product->renderSimpleShop() : nullptr;
    const QString ownerId = shop ? shop->ownerId : QString();
    const auto reader = JurvanSDLibraryAccount::getCurrentUser();
    // A product without a shop yields an empty owner and opens nothing, nor does the reader's own
    // avatar. With nobody logged in there is no id to compare, and the owner's home opens.
    if (ownerId.isEmpty() || (reader && reader->userId == ownerId))
        return;
    FramePresenter::push(UserHomeOpener::otherUserHome(ownerId), this);
}

void EssenceBaseViewController::cellDidClickCommentButton(EssenceBaseViewTableViewCell *cell)
{
    const auto product = productOfCell(cell);
    if (!product)
        return;
    ScreenRequest request;
    request.className = QStringLiteral("BuyerProductReviewsViewController");
    request.initializer = ScreenRequest::Initializer::WithProductId;
    // The reviews screen gets only the id, not the product record.
    request.argument = product->productId;
    FramePresenter::push(ScreenByName::make(request), this);
}

void EssenceBaseViewController::cellDidClickExpandButton(EssenceBaseViewTableViewCell *cell)
{
    // The row is looked up at the time of the tap, since a cell doesn't know its row; a cell no
    // longer in the table gives an invalid path.
    const pf::IndexPath indexPath = tableView()->indexPathForCell(cell);
    if (!indexPath.isValid())
        return;
    // Must come before the reload, which asks again for the row's height and cell, and both read
    // the expansion from the list.
    m_list.expandRow(indexPath.row());
    tableView()->reloadRows({indexPath}, pf::TableView::RowAnimation::Automatic);
}

void EssenceBaseViewController::cellDidClickRegionArea(EssenceBaseViewTableViewCell *cell)
{
    const auto product = productOfCell(cell);
    const auto shop = product ? product->renderSimpleShop() : nullptr;
    if (!shop)
        return;
    // The coordinates are texts, and the map needs both: one missing is enough for the toast.
    if (shop->lat.isEmpty() || shop->lng.isEmpty()) {
        JVSDUtilitiesToast::showToastInView(view(), BadShopText, kFailureToastSeconds, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    FramePresenter::push(ScreenByName::makeWithRecord(QStringLiteral("ShopDetailMapViewController"),
                                                      ScreenRequest::Initializer::WithForm, shop),
                         this);
}

// Headlines: the tapped id is compared as text, so "12" never opens "123".

void EssenceBaseViewController::focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *, const QString &itemId)
{
    const auto headline = m_list.headlineWithItemId(itemId);
    // A headline may come without an article; its picture is shown, but a tap on it does nothing.
    if (!headline || !headline->article)
        return;
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(headline->article);
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen)
        return;
    // The same handover as for a product row: released only once the object is known to be a
    // screen.
    made.release();
    FramePresenter::push(std::unique_ptr<pf::ViewController>(screen), this);
}

void EssenceBaseViewController::focusImageViewWillReloadData(JurvanFocusImageView *)
{
    // The header alone is laid out again; the rows are not reloaded.
    reloadTableHeaderView();
}
