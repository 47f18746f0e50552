/*
 * Stacks search bar, carousel and prompt in one header view and hands that view to the table again
 * after each rebuild. Running height is the key: each part is placed with its bottom edge at the
 * sum so far. Views are held by QPointer because the table or a view hierarchy may delete them
 * first.
 */
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/Shared/ColumnSearch/FeedForumSearchBar.h"

namespace {

// A view with a superview is left to it; one that is off the screen has nobody else to delete it.
// A view already deleted reads as null and is skipped.
template <class T>
void deleteIfDetached(const QPointer<T> &view)
{
    if (view && !view->superview())
        delete view.data();
}

} // namespace

FeedTableHeader::FeedTableHeader(pf::TableView *tableView, ColumnSearchBarDelegate *searchDelegate,
                                     JurvanFocusImageViewDelegate *carouselDelegate, QObject *parent,
                                     ColumnSearchBar *searchBar)
    : QObject(parent), m_tableView(tableView)
{
    m_searchBar = searchBar ? searchBar : new FeedForumSearchBar;
    m_searchBar->setDelegate(searchDelegate);
    const qreal width = tableView->bounds().width();
    m_focusImageView = new JurvanFocusImageView(
        QRectF(0, m_searchBar->bounds().height(), width, kCarouselHeight));
    m_focusImageView->setBackgroundColor(tableView->backgroundColor());
    m_focusImageView->setDelegate(carouselDelegate);
    m_promptLabel = JVSDUtilitiesAlerts::noncontentPromptLabel();
    m_promptLabel->setHidden(true);
    m_headerView = new pf::View(QRectF(0, 0, width, 0.01));
    tableView->setTableHeaderView(m_headerView);
}

FeedTableHeader::~FeedTableHeader()
{
    // Delegates are cut and the animation stopped first, because views still inside a hierarchy
    // outlive this object and would go on calling back.
    if (m_focusImageView) {
        m_focusImageView->stopAnimating();
        m_focusImageView->setDelegate(nullptr);
    }
    if (m_searchBar)
        m_searchBar->setDelegate(nullptr);
    deleteIfDetached(m_focusImageView);
    deleteIfDetached(m_promptLabel);
    deleteIfDetached(m_searchBar);
    deleteIfDetached(m_headerView);
}

void FeedTableHeader::reloadWithHeadlines(bool showsPrompt, qreal bottomGap)
{
    const auto &headlines = JurvanAppStatus::sharedInstance().headlines;
    // Without headlines from the application the carousel gets an empty list, which makes reload
    // take it out of the header.
    m_focusImageView->setHeadlines(headlines.value_or(JurvanFocusImageView::HeadlineList()));
    reload(showsPrompt, bottomGap);
}

void FeedTableHeader::placeWithBottomAt(pf::View *view, qreal bottom)
{
    // Moves only vertically: for a bottom of 224 and a height of 180 the centre lands at 134 and
    // the top edge at 44.
    view->setCenter(QPointF(view->center().x(), bottom - view->frame().height() / 2));
}

void FeedTableHeader::reload(bool showsPrompt, qreal bottomGap)
{
    if (!m_tableView)
        return;
    const int headlineCount = int(m_focusImageView->headlines().size());
    if (headlineCount >= 2)
        m_focusImageView->startAnimating();
    else
        m_focusImageView->stopAnimating();

    // The header is off the table while its contents and frame change, and goes back at the end
    // with its final size.
    m_tableView->setTableHeaderView(nullptr);
    // While a search shows, the bar lives over the screen and stays there.
    const bool searchBarAdded = !m_searchBar->superview();
    if (searchBarAdded)
        m_headerView->addSubview(m_searchBar);
    // The bar's height counts even while the bar is elsewhere, so its place stays free. With a bar
    // of 44, the carousel ends at 224, a prompt of 40 ends at 264, and a gap of 10 makes the
    // header 274 high.
    qreal height = m_searchBar->sizeThatFits(QSizeF()).height();
    if (headlineCount > 0) {
        m_headerView->addSubview(m_focusImageView);
        height += m_focusImageView->frame().height();
        placeWithBottomAt(m_focusImageView, height);
    } else {
        m_focusImageView->removeFromSuperview();
    }
    m_promptLabel->setHidden(!showsPrompt);
    if (showsPrompt) {
        m_headerView->addSubview(m_promptLabel);
        height += m_promptLabel->frame().height();
        placeWithBottomAt(m_promptLabel, height);
    } else {
        m_promptLabel->removeFromSuperview();
    }
    m_headerView->setFrame(QRectF(0, 0, m_tableView->bounds().width(), height + bottomGap));
    m_tableView->setTableHeaderView(m_headerView);
    // Only a bar that joined in this call is scrolled away; later rebuilds leave the table where
    // it is. The guarded pointers cover a bar or table deleted before the posted call runs.
    if (searchBarAdded) {
        QPointer<ColumnSearchBar> bar = m_searchBar;
        QPointer<pf::TableView> table = m_tableView;
        pf::MainQueue::post(this, [bar, table] {
            if (bar && table)
                bar->hideWithScrollView(table, false);
        });
    }
}
