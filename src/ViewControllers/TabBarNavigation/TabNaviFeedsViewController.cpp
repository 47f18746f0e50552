/*
 * Shows a bar of column titles and feeds the chosen column to one embedded feeds screen that is
 * reused for all feed columns. viewDidLoad copies the columns, fills the titles, embeds the feeds
 * screen and then loads the first feed column. Later choices arrive from the selector and go
 * through reloadFeedsViewWithClip, which either reloads the embedded screen or opens another one.
 * m_shownClip records the column last given to the feeds screen, and title rows and m_columns
 * share the same indices.
 */
#include "ViewControllers/TabBarNavigation/TabNaviFeedsViewController.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/UI/View.h"
#include "ViewControllers/BaseViewController/ColumnOpener.h"
#include "ViewControllers/BaseViewController/CommerceColumnScreens.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(TabNaviFeedsViewController)

namespace {

enum TabFeedSource { TabColumnFeed = 1 };

} // namespace

TabNaviFeedsViewController::TabNaviFeedsViewController(QObject *parent) : JurvanNavigationBarBaseViewController({}, parent)
{
}

// Feed types without a screen of their own for their layout.
bool TabNaviFeedsViewController::isFeedColumn(const JurvanClip &clip)
{
    // Both conditions are needed: a column that names the feeds screen but has a nonzero sub is
    // opened through ColumnOpener instead of being embedded.
    return clip.sub == 0 && clip.viewControllerName() == QStringLiteral("FeedsViewController");
}

void TabNaviFeedsViewController::loadView()
{
    JurvanNavigationBarBaseViewController::loadView();
    const QRectF area = view()->bounds();
    m_selector = new JurvanScrollSelector(QRectF(0, FrameMetrics::kNavigationBarHeight, area.width(), kSelectorHeight));
    m_selector->setAutoresizingMask(pf::View::FlexibleWidth);
    m_selector->setDelegate(this);
    view()->addSubview(m_selector);
}

void TabNaviFeedsViewController::viewDidLoad()
{
    JurvanNavigationBarBaseViewController::viewDidLoad();
    m_columns = JurvanAppStatus::sharedInstance().userColumns;
    QStringList titles;
    // A null column still gets an empty title; skipping it would shift the later titles against
    // m_columns, which is indexed by the selected row.
    for (const auto &clip : m_columns)
        titles.append(clip ? clip->name : QString());
    m_selector->setTitles(titles);
    // Must precede the first load, which sets its properties on m_feeds.
    embedFeeds();
    // Picks the first feed column and forces its load. If there is none, no title is selected here
    // and the feeds screen is given no column.
    for (const auto &clip : m_columns) {
        if (clip && isFeedColumn(*clip)) {
            m_selector->selectedTitleAtIndexPath(pf::IndexPath(0, int(m_columns.indexOf(clip))));
            reloadFeedsViewWithClip(clip, true);
            break;
        }
    }
}

// The feeds screen lives in this screen's view, under the titles, as its child.
void TabNaviFeedsViewController::embedFeeds()
{
    auto feeds = ScreenByName::make(QStringLiteral("FeedsViewController"));
    // m_feeds stays null when the screen can't be made by name.
    if (!feeds)
        return;
    m_feeds = feeds.release();
    ScreenByName::set(m_feeds, "navigationBar", QVariant::fromValue<QObject *>(navigationBar()));
    addChildViewController(m_feeds);
    const QRectF area = view()->bounds();
    const qreal top = m_selector->frame().bottom();
    pf::View *feedsView = m_feeds->view();
    // The feeds take the rest of the height below the titles, and flexible width and height keep
    // that split when the view is resized.
    feedsView->setFrame(QRectF(0, top, area.width(), area.height() - top));
    feedsView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    view()->insertSubviewBelow(feedsView, m_selector);
}

void TabNaviFeedsViewController::reloadFeedsViewWithClip(const std::shared_ptr<JurvanClip> &clip, bool forceToRefresh)
{
    if (!clip)
        return;
    // Commerce columns are sorted out before the feed test. This branch and the next return
    // without touching m_shownClip, which still names the feed underneath.
    if (CommerceColumnScreens::isCommerceColumn(*clip)) {
        FramePresenter::pushOnRootStack(CommerceColumnScreens::make(clip), this);
        return;
    }
    if (!isFeedColumn(*clip)) {
        ColumnOpener::open(clip, this);
        return;
    }
    // Compares ids, not pointers, so another object for the same column also counts as already
    // shown.
    if (!forceToRefresh && m_shownClip && m_shownClip->clipId == clip->clipId)
        return;
    // A refused column leaves m_shownClip alone, so the selector callback moves the title back to
    // the feed still shown.
    if (!ColumnOpener::mayOpen(*clip, this))
        return;
    m_shownClip = clip;
    // The result is kept because the feeds screen is told about new data below, after the column
    // has been marked as seen.
    const bool hasNew = ColumnOpener::markSeen(*clip);
    ScreenByName::set(m_feeds, "clip", QVariant::fromValue(pf::CodingPtr(clip)));
    ScreenByName::set(m_feeds, "sourceType", TabColumnFeed);
    ScreenByName::set(m_feeds, "layoutType", clip->layout);
    ScreenByName::set(m_feeds, "clipHasNewData", hasNew);
    // Comes last, so that the reload finds the column, layout and new-data flag of this choice
    // rather than the previous one.
    ScreenByName::invoke(m_feeds, "reloadData");
}

void TabNaviFeedsViewController::jurvanScrollSelectorDidSelectTitleAtIndexPath(JurvanScrollSelector *,
                                                                              const pf::IndexPath &indexPath)
{
    const int row = indexPath.row();
    if (row < 0 || row >= m_columns.size())
        return;
    // Whether the column was taken into the feeds screen shows afterwards in m_shownClip. With a
    // feed at row 0 and a commerce column at row 2, choosing row 2 leaves m_shownClip at row 0,
    // and that title is selected again.
    reloadFeedsViewWithClip(m_columns.at(row), false);
    // A column that opened a screen of its own leaves the feed shown selected.
    if (m_columns.at(row) != m_shownClip && m_shownClip)
        m_selector->selectedTitleAtIndexPath(pf::IndexPath(0, int(m_columns.indexOf(m_shownClip))));
}
