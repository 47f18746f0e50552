/*
 * Runs a coupon column's screen: it builds the views, requests pages and answers the table, tag
 * bar, carousel and search bar. Refreshing and loading more both go through fetchCoupons, and
 * their replies through pageArrived to firstPageArrived or nextPageArrived, which hand the page to
 * m_rules and reload the table from its listed coupons. Changing the tag stores the new id and
 * then refreshes. Requests are guarded by a serial per kind, so a late reply cannot alter a list
 * that has moved on. loadView must have run before the refresh and table methods, since they use
 * the views it makes.
 */
#include "ViewControllers/Coupon/CouponFeedListViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Feeds/ArticleBodyReply.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponFeedListTableViewCell.h"
#include "ViewControllers/Coupon/CouponSearchBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardFooter.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnTagBar.h"
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"

#include <QJsonObject>

JV_REGISTER_VIEW_CONTROLLER(CouponFeedListViewController)

namespace {

constexpr qreal kFooterHeight = 56;
constexpr qreal kSectionGap = 0.1;

// Row 2k + 1 shows coupon k; the even rows are hairlines around them.
bool isCouponRow(int row)
{
    // Two coupons give rows 0 to 4: lines at 0, 2 and 4, coupons at 1 and 3, and row / 2 turns 1
    // and 3 into indexes 0 and 1.
    return row % 2 == 1;
}

} // namespace

CouponFeedListViewController::CouponFeedListViewController(QObject *parent)
    : JVBaseViewController(QString(), parent),
      m_paged({[this] {
                   // The callbacks use m_bar and m_tableView, which stay null until loadView, so
                   // m_paged must not call them before then.
                   fetchCoupons(Page::First);
                   m_bar->showRefreshing();
               },
               [this] { fetchCoupons(Page::More); }, [this] { cancelMore(); },
               [this](const pf::IndexPath &indexPath) { return ColumnBoardFooter::isLastRow(m_tableView, indexPath); }})
{
    setLeftNaviButtonType(JVNavigationBar::Back);
}

CouponFeedListViewController::~CouponFeedListViewController()
{
    // The observer's block captured this as a raw pointer, so it has to go before the object does.
    // The table may be gone already, which the QPointer shows as null; if it is still there, it
    // must stop asking this object for rows.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    cancelRequests();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void CouponFeedListViewController::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
    if (clip)
        setTitle(clip->name);
}

pf::CodingPtr CouponFeedListViewController::clipRecord() const
{
    return m_clip;
}

void CouponFeedListViewController::setClipRecord(const pf::CodingPtr &record)
{
    // A record that is not a JurvanClip casts to null and clears the column, while the title stays
    // as it was.
    setClip(std::dynamic_pointer_cast<JurvanClip>(record));
}

JVNavigationBar *CouponFeedListViewController::navigationBar() const
{
    return m_bar ? m_bar->navigationBar() : nullptr;
}

// Building.

void CouponFeedListViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().applicationFrame());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    // The bar comes before the table, because loadTableView takes its height from navigationBar(),
    // which answers null until m_bar is set.
    m_bar = new ColumnBoardBar(root, leftNaviButtonType(), RefreshButtonTag, false,
                               {[this] { navigationLeftButtonTapped(); }, [this] { pullTableViewToRefresh(); }, {}},
                               this);
    loadTableView();
    m_segmentedView = new JurvanSegmentedView(
        QRectF(0, navigationBar()->frame().bottom(), root->bounds().width(), ColumnTagBar::kHeight), root);
    m_segmentedView->setDelegate(this);
    reloadSubcolumnView();
}

void CouponFeedListViewController::loadTableView()
{
    const qreal barHeight = navigationBar()->frame().height();
    const QRectF bounds = view()->bounds();
    m_tableView = new pf::TableView(QRectF(0, barHeight, bounds.width(), bounds.height() - barHeight),
                                    pf::TableView::Style::Plain);
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_paged.attach(m_tableView, view());
    m_paged.loadEmptyListLabel();
    view()->insertSubview(m_tableView, 0);
    m_paged.loadHeader();
    m_paged.loadFooter(kFooterHeight);

    // Its result list has no separator lines, as every column search list.
    auto *searchBar = new CouponSearchBar;
    m_header = new FeedTableHeader(m_tableView, this, this, this, searchBar);
    relayScrollingTo({m_tableView, m_paged.footer(), m_paged.header(), m_header->searchBar()});
}

void CouponFeedListViewController::reloadSubcolumnView()
{
    // The visibility is read after the reload, and the list's frame follows from it. The tag id is
    // then taken from the selected segment, ready for the first request.
    ColumnTagBar::reload(m_segmentedView, m_clip.get());
    const bool shown = !m_segmentedView->isHidden();
    m_tableView->setFrame(ColumnTagBar::listFrame(view()->bounds(), navigationBar()->frame().height(), shown));
    m_tagId = ColumnTagBar::tagIdAt(m_clip.get(), m_segmentedView->selectedIndexPath());
}

void CouponFeedListViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    navigationBar()->setTitle(m_clip ? m_clip->name : QString());
    pf::NotificationCenter::defaultCenter().addObserver(this, UpdateListNotification,
                                                        [this](const pf::Notification &) { couponListDidUpdate(); });
    pullTableViewToRefresh();
}

// Refresh and paging.

void CouponFeedListViewController::pullTableViewToRefresh()
{
    m_header->promptLabel()->setHidden(true);
    // A refresh still running is replaced at once: the header would start none while it runs.
    const bool replacing = m_paged.isRefreshing();
    // Cancelling does not end the header's refreshing state. A replaced refresh therefore goes
    // straight to fetchCoupons, and the new reply closes the header.
    cancelRequests();
    if (replacing)
        fetchCoupons(Page::First);
    else
        m_paged.pullTableViewToRefresh();
    m_bar->showRefreshing();
}

void CouponFeedListViewController::cancelRequests()
{
    if (m_refreshOperation)
        m_refreshOperation->cancel();
    m_refreshOperation.reset();
    // A reply may already be on its way when its request is cancelled, so the serial moves too: a
    // request sent as number 4 finds 5 and is dropped by the check in fetchCoupons.
    ++m_refreshSerial;
    cancelMore();
    // The dropped reply would have released the footer in nextPageArrived, so it has to be
    // released here.
    if (m_paged.isFetchingMore())
        m_paged.resetTableDragFooterView();
}

void CouponFeedListViewController::cancelMore()
{
    if (m_getMoreOperation)
        m_getMoreOperation->cancel();
    m_getMoreOperation.reset();
    ++m_getMoreSerial;
}


void CouponFeedListViewController::couponListDidUpdate()
{
    // Asks for the page after those loaded, replacing a paging request still running; once the
    // list has ended there is nothing to ask for.
    if (!m_rules.isNoMore())
        fetchCoupons(Page::More);
}

void CouponFeedListViewController::fetchCoupons(Page page)
{
    const bool more = page == Page::More;
    // References, so the code below replaces the operation and serial of this kind of request and
    // leaves the other kind alone.
    auto &operation = more ? m_getMoreOperation : m_refreshOperation;
    int &serial = more ? m_getMoreSerial : m_refreshSerial;
    if (operation)
        operation->cancel();
    const int current = ++serial;
    QPointer<CouponFeedListViewController> self(this);
    operation = JurvanSDLibraryCoupons::getClipCouponsWithClipId(
        m_clip ? m_clip->clipId : QString(), m_tagId, more ? m_rules.offset() : QString(), CouponFeedListRules::kPageSize,
        CouponPages::reading([self, page, current](const CouponPages::Page &coupons, const ReplyVerdict &verdict) {
            if (!self || current != (page == Page::More ? self->m_getMoreSerial : self->m_refreshSerial))
                return;
            self->pageArrived(page, coupons, verdict);
        }));
}

// The operation is released before the page is handled, as it has finished. A failure arrives as
// null coupons and still goes on to the page's handler, which has to put the header or footer
// back.
void CouponFeedListViewController::pageArrived(Page page, const CouponPages::Page &coupons, const ReplyVerdict &verdict)
{
    (page == Page::More ? m_getMoreOperation : m_refreshOperation).reset();
    JVSDUtilitiesToast::removeToastFromParentView();
    // An error envelope is a failure too, never an empty column.
    if (!coupons)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
    if (page == Page::First)
        firstPageArrived(coupons);
    else
        nextPageArrived(coupons);
}

void CouponFeedListViewController::firstPageArrived(const CouponPages::Page &coupons)
{
    // Runs before the failure check so that the header and the button recover either way. A failed
    // refresh then leaves the loaded coupons, headlines and cursor untouched.
    resetTableRefreshSubview();
    if (!coupons) {
        showToast(LoadFailedText);
        return;
    }
    // The order matters: the rules take the page and answer the headlines, and rebuildListed needs
    // both the loaded coupons and those headlines to leave out what the carousel shows.
    m_headlines = m_rules.acceptFirstPage(*coupons);
    m_header->focusImageView()->setHeadlines(m_headlines);
    m_rules.rebuildListed(m_headlines);
    m_paged.followNoMore(m_rules.isNoMore());
    // The rows first: a new header lays out the rows the table already counts.
    m_tableView->reloadData();
    reloadTableHeaderView();
    if (!m_rules.listed().isEmpty() && m_clip)
        JurvanNotificationCenter::defaultCenter().setClipToLatest(m_clip->clipId);
}

void CouponFeedListViewController::nextPageArrived(const CouponPages::Page &coupons)
{
    // The footer is released before the check, so a failed page does not leave it busy. The cursor
    // has not moved then, as acceptNextPage was not called, and no toast is shown.
    m_paged.resetTableDragFooterView();
    if (!coupons)
        return;
    m_rules.acceptNextPage(*coupons);
    // The carousel still shows the first page's headlines, so the same ones are held back from the
    // longer list.
    m_rules.rebuildListed(m_headlines);
    m_paged.followNoMore(m_rules.isNoMore());
    m_tableView->reloadData();
}

void CouponFeedListViewController::resetTableRefreshSubview()
{
    m_paged.resetTableRefreshSubview();
    // Passes on the state of the list as held now. After a good reply firstPageArrived follows
    // with the new page's state; after a failure this value stands.
    m_paged.setIsNoMore(m_rules.isNoMore());
    m_bar->restoreRefresh();
}

void CouponFeedListViewController::reloadTableHeaderView()
{
    // Empty means nothing listed: a column whose coupons are all in the carousel counts as empty
    // too.
    m_header->reload(m_rules.listed().isEmpty());
}

// Table: one section, a hairline before, between and after the coupons.

int CouponFeedListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    const int coupons = int(m_rules.listed().size());
    // Three coupons give 7 rows. No coupons give 0 rather than 1, so an empty list has no stray
    // hairline.
    return coupons == 0 ? 0 : 2 * coupons + 1;
}

pf::TableViewCell *CouponFeedListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                const pf::IndexPath &indexPath)
{
    if (!isCouponRow(indexPath.row())) {
        pf::TableViewCell *line = tableView->dequeueReusableCell(SeparatorIdentifier);
        if (!line) {
            line = new pf::TableViewCell(SeparatorIdentifier);
            line->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
            line->contentView()->setBackgroundColor(skinColor(SkinPalette::k));
        }
        return line;
    }
    // The cast answers null both when there is no cell to reuse and for a cell of another class,
    // and a new cell is made in either case.
    auto *cell = qobject_cast<CouponFeedListTableViewCell *>(
        tableView->dequeueReusableCell(CouponFeedListTableViewCell::ReuseIdentifier));
    if (!cell)
        cell = new CouponFeedListTableViewCell;
    // Integer division maps the row to its coupon: row 5 shows index 2.
    cell->setCoupon(m_rules.listed().at(indexPath.row() / 2).coupon);
    // The flag must be set first, or the update does nothing. Together the two calls ask for a
    // layout even where setCoupon returned early for the same coupon.
    cell->setNeedsUpdateConstraints();
    cell->updateConstraintsIfNeeded();
    return cell;
}

qreal CouponFeedListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return isCouponRow(indexPath.row()) ? CouponFeedListTableViewCell::kHeight : kSeparatorHeight;
}

qreal CouponFeedListViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kSectionGap;
}

qreal CouponFeedListViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kSectionGap;
}

void CouponFeedListViewController::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *,
                                                            const pf::IndexPath &indexPath)
{
    m_paged.tableViewWillDisplayCell(indexPath);
}

void CouponFeedListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                    const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const int index = indexPath.row() / 2;
    if (isCouponRow(indexPath.row()) && index < m_rules.listed().size())
        pushDetail(m_rules.listed().at(index));
}

// Opening a coupon with its own shop.

void CouponFeedListViewController::pushDetail(const CouponFeedListRules::Entry &entry)
{
    auto detail = ScreenByName::make(DetailClassName);
    if (!detail)
        return;
    // Both properties are set before the push, while this method still owns the screen; std::move
    // then gives it away. The shop is null for a coupon that arrived without one.
    ScreenByName::set(detail.get(), "coupon", QVariant::fromValue(pf::CodingPtr(entry.coupon)));
    ScreenByName::set(detail.get(), "ownerShop", QVariant::fromValue(pf::CodingPtr(entry.shop)));
    FramePresenter::push(std::move(detail), this);
}

// A picture of no loaded coupon (an advertisement) opens nothing.
void CouponFeedListViewController::focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *,
                                                                          const QString &itemId)
{
    // Looked up among the loaded coupons, since those the carousel shows are missing from
    // listed().
    const auto entry = m_rules.entryForItemId(itemId);
    if (!entry.coupon)
        return;
    FramePresenter::push(
        ScreenByName::makeWithRecord(QStringLiteral("CouponFeedDetailViewController"), ScreenRequest::Initializer::WithCoupon,
                                     entry.coupon),
        this);
}

void CouponFeedListViewController::focusImageViewWillReloadData(JurvanFocusImageView *)
{
    reloadTableHeaderView();
}

// Sub-columns.

void CouponFeedListViewController::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *,
                                                                         const pf::IndexPath &indexPath)
{
    // Stored before the refresh, because fetchCoupons sends m_tagId.
    m_tagId = ColumnTagBar::tagIdAt(m_clip.get(), indexPath);
    pullTableViewToRefresh();
}

// Scrolling: the refresh header, the footer and the search bar follow the list.

// Search.

void CouponFeedListViewController::searchBarDidSelectSearchResultItem(
    ColumnSearchBar *, const std::shared_ptr<JurvanSearchResultItem> &item)
{
    // A missing item, a missing article and an empty id end in the same alert, and no request is
    // sent.
    const QString articleId = item && item->article ? item->article->articleId : QString();
    if (articleId.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(NoArticleText);
        return;
    }
    JVSDUtilitiesToast::showToastInView(view(), FetchingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<CouponFeedListViewController> self(this);
    setActiveOperation(JurvanSDLibraryArticles::getNoCachingArticleBodyOfId(
        articleId, ReplyReading::handing(&ArticleBodyReply::servedArticleOf,
                                         [self](const std::shared_ptr<JurvanArticle> &article, const ReplyVerdict &verdict) {
                                             if (self)
                                                 self->articleFetched(article, verdict);
                                         })));
}

void CouponFeedListViewController::articleFetched(const std::shared_ptr<JurvanArticle> &article,
                                                  const ReplyVerdict &verdict)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    if (!article) {
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
        showToast(FetchFailedText);
        return;
    }
    // The unique_ptr keeps ownership through the cast. If the object is no pf::ViewController, the
    // return destroys it; it is released and wrapped again only after the cast succeeds, so it
    // never has two owners.
    std::unique_ptr<QObject> made = JurvanArticleUIViewController::controller(article);
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen)
        return;
    made.release();
    FramePresenter::push(std::unique_ptr<pf::ViewController>(screen), this);
}

pf::View *CouponFeedListViewController::expandToViewForSearchBar(ColumnSearchBar *)
{
    return view();
}

pf::View *CouponFeedListViewController::collapseToViewForSearchBar(ColumnSearchBar *)
{
    return m_tableView->tableHeaderView();
}

QString CouponFeedListViewController::clipIdForSearchingWithSearchBar(ColumnSearchBar *)
{
    return m_clip ? m_clip->clipId : QString();
}

void CouponFeedListViewController::searchBarWillBeginExpend(ColumnSearchBar *)
{
    // The back gesture is off from here until searchBarWillBeginCollapse turns it on again, so the
    // two calls have to stay paired.
    disablePopGestureRecognizer();
}

void CouponFeedListViewController::searchBarWillBeginCollapse(ColumnSearchBar *)
{
    enablePopGestureRecognizer();
}

// Leaving.

void CouponFeedListViewController::navigationLeftButtonTapped()
{
    // Cancelled before leaving, so that a late page cannot put up a toast or reload the table
    // while the screen goes away.
    cancelRequests();
    FramePresenter::leave(this);
}

void CouponFeedListViewController::showToast(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, JVSDUtilitiesToast::kDefaultSeconds,
                                        JVSDUtilitiesToast::kGravityCenter);
}
