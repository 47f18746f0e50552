/*
 * Feeds a paging grid from one flat list of columns, turning (page, item) paths into list
 * positions and back into page and item counts. The arithmetic rests on rowsPerPage(), which
 * follows the grid's current height, so counts, lookups and tile centres agree only while they are
 * taken at the same size. A change of the list reaches the screen through reloadColumns(), while a
 * change of the counts only refreshes the badges of existing tiles. The page dots follow the grid
 * and do not steer it.
 */
#include "ViewControllers/RectangleNavigation/RectangleViewController.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "ViewControllers/BaseViewController/ColumnOpener.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/RectangleNavigation/SimpleClipRectangleCell.h"

#include <algorithm>
#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(RectangleViewController)

namespace {

constexpr qreal kGridTop = 16;
constexpr qreal kPageControlHeight = 24;

// Returns the live list by reference and keeps no copy, so after the list changes the grid and the
// dots are out of step until reloadColumns() runs.
const JurvanAppStatus::ClipList &columns()
{
    return JurvanAppStatus::sharedInstance().userColumns;
}

} // namespace

RectangleViewController::RectangleViewController(QObject *parent) : JurvanNavigationBarBaseViewController({}, parent)
{
    setLeftNaviButtonType(JVNavigationBar::None);
}

RectangleViewController::~RectangleViewController()
{
    // The notification handler captures this, and the grid holds this object as data source and
    // delegate, so these ties are cut before it goes. The grid is null when the view was never
    // loaded or is already destroyed.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_gridView) {
        m_gridView->setDataSource(nullptr);
        m_gridView->setDelegate(nullptr);
    }
}

void RectangleViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    const QRectF area = view()->bounds();
    const qreal top = FrameMetrics::kNavigationBarHeight + kGridTop;
    m_gridView = new PagingGridView(QRectF(0, top, area.width(), area.height() - top - kPageControlHeight));
    m_gridView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_gridView->setDataSource(this);
    m_gridView->setDelegate(this);
    view()->addSubview(m_gridView);
    m_pageControl = new pf::PageControl(QRectF(0, area.height() - kPageControlHeight, area.width(), kPageControlHeight));
    m_pageControl->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    m_pageControl->setHidesForSinglePage(true);
    // The dots only display the page; paging happens in the grid and comes back through
    // pagingGridViewPageChanged().
    m_pageControl->setUserInteractionEnabled(false);
    auto &skins = JurvanSDSkinManager::sharedInstance();
    m_pageControl->setPageIndicatorTintColor(skins.getSkinColor(SkinPalette::k));
    m_pageControl->setCurrentPageIndicatorTintColor(skins.getSkinColor(SkinPalette::c));
    view()->addSubview(m_pageControl);
}

void RectangleViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    // Needs the grid and the page control that loadView() made.
    reloadColumns();
    pf::NotificationCenter::defaultCenter().addObserver(this, ClipCountsDidChangeNotification,
                                                        [this](const pf::Notification &) { reloadBadges(); });
}

void RectangleViewController::viewDidAppear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewDidAppear(animated);
    // The exchange returns the old value, so the animation runs on the first appearance of this
    // controller and not on each return to it.
    if (!std::exchange(m_launched, true))
        runLaunchAnimation();
}

void RectangleViewController::viewDidDisappear(bool animated)
{
    JurvanNavigationBarBaseViewController::viewDidDisappear(animated);
    JVSDUtilitiesSystem::decideStatusBarStyleForIos7Later();
}

void RectangleViewController::runLaunchAnimation()
{
    m_gridView->setAlpha(0);
    // The animation block may run after the controller has been destroyed, so it checks a guarded
    // pointer. The completion block captures nothing, and marks the first use even if the
    // controller is gone or the animation was cut short.
    QPointer<RectangleViewController> self(this);
    pf::ViewAnimation::animate(
        kLaunchAnimationDuration, [self] {
            if (self)
                self->m_gridView->setAlpha(1);
        },
        [](bool) {
            if (!PerAppSettings::hasUsedApp())
                PerAppSettings::setHasUsedApp();
        });
}

void RectangleViewController::reloadColumns()
{
    m_gridView->reset();
    m_pageControl->setNumberOfPages(pagingGridViewNumberOfPages(m_gridView));
    // The page control needs an index of at least 0, whatever the grid reports after the reset.
    m_pageControl->setCurrentPage(std::max(0, m_gridView->currentPageIndex()));
}

void RectangleViewController::reloadBadges()
{
    const int pages = pagingGridViewNumberOfPages(m_gridView);
    for (int page = 0; page < pages; ++page) {
        for (int item = 0; item < pagingGridViewNumberOfItems(m_gridView, page); ++item) {
            // Paths for which the grid has no tile at the moment are skipped; such a tile gets its
            // badge from setClip() when it is built.
            if (PagingGridViewItem *tile = m_gridView->itemAtIndexPath(pf::IndexPath(page, item)))
                tile->reloadBadgeView();
        }
    }
}

int RectangleViewController::rowsPerPage() const
{
    const qreal height = m_gridView ? m_gridView->bounds().height() : 0;
    // Only whole rows count: room for 3.5 tiles gives 3 rows. The minimum of 1 also holds before
    // the grid exists, and keeps the divisions by rows and by items per page away from zero.
    return std::max(1, int(height / SimpleClipRectangleCell::kHeight));
}

int RectangleViewController::itemsPerPage() const
{
    return rowsPerPage() * kColumnsPerRow;
}

std::shared_ptr<JurvanClip> RectangleViewController::columnAtIndexPath(const pf::IndexPath &indexPath) const
{
    // With 9 items to a page, section 1 and row 2 give index 11. A path outside the list gives
    // null, which setClip() accepts as an empty tile.
    const qsizetype index = qsizetype(indexPath.section()) * itemsPerPage() + indexPath.row();
    return index >= 0 && index < columns().size() ? columns().at(index) : nullptr;
}

int RectangleViewController::pagingGridViewNumberOfPages(PagingGridView *)
{
    // The division is done in double so that a partly filled page counts: 10 columns at 9 to a
    // page give 2 pages. An empty list gives 0.
    return int(std::ceil(double(columns().size()) / itemsPerPage()));
}

int RectangleViewController::pagingGridViewNumberOfItems(PagingGridView *, int page)
{
    const int before = page * itemsPerPage();
    // With 10 columns at 9 to a page, page 0 has 9 items and page 1 has 1. Page 2 would come to -8
    // and is raised to 0.
    return std::clamp(int(columns().size()) - before, 0, itemsPerPage());
}

PagingGridViewItem *RectangleViewController::pagingGridViewItemAtIndexPath(PagingGridView *gridView,
                                                                          const pf::IndexPath &indexPath)
{
    // The cast gives null both when the grid has no tile to reuse and when the tile is of another
    // type; a new one is made in either case.
    auto *tile = qobject_cast<SimpleClipRectangleCell *>(
        gridView->dequeueReusableItemWithReuseIdentifier(SimpleClipRectangleCell::ReuseIdentifier));
    if (!tile)
        tile = new SimpleClipRectangleCell;
    // Done for reused tiles too, since they still show the column they had before.
    tile->setClip(columnAtIndexPath(indexPath));
    return tile;
}

// Three tiles to a row, the rows spread evenly down the page.
std::optional<QPointF> RectangleViewController::pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                                          const pf::IndexPath &indexPath)
{
    const QSizeF page = gridView->bounds().size();
    const int row = indexPath.row() / kColumnsPerRow;
    const int column = indexPath.row() % kColumnsPerRow;
    const qreal columnWidth = page.width() / kColumnsPerRow;
    const qreal rowHeight = page.height() / rowsPerPage();
    // On a page 300 wide, item 4 is in row 1, column 1, so its x is 100 * 1.5 = 150. The cap on
    // the row height keeps rows at most 16 apart, leaving any further spare height at the bottom
    // of the page.
    return QPointF(columnWidth * (column + 0.5), std::min(rowHeight, SimpleClipRectangleCell::kHeight + 16) * (row + 0.5));
}

void RectangleViewController::pagingGridViewDidSelectItemAtIndexPath(PagingGridView *, const pf::IndexPath &indexPath)
{
    ColumnOpener::open(columnAtIndexPath(indexPath), this);
}

void RectangleViewController::pagingGridViewPageChanged(PagingGridView *gridView)
{
    m_pageControl->setCurrentPage(std::max(0, gridView->currentPageIndex()));
}
