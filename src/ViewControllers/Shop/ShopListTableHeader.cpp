/*
 * Lays out a search bar and an optional prompt in one header view, which is taken off the table,
 * resized and set again on each reload. The views are held by guarded pointers because a superview
 * may delete them first. At the end, those without a superview are deleted here.
 */
#include "ViewControllers/Shop/ShopListTableHeader.h"

#include "Platform/Foundation/MainQueue.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

namespace {

template <class T>
void deleteIfDetached(const QPointer<T> &view)
{
    if (view && !view->superview())
        delete view.data();
}

} // namespace

ShopListTableHeader::ShopListTableHeader(pf::TableView *tableView, ColumnSearchBarDelegate *searchDelegate,
                                         QObject *parent)
    : QObject(parent), m_tableView(tableView)
{
    m_searchBar = new ShopSearchBar;
    m_searchBar->setDelegate(searchDelegate);
    m_searchBar->tableView()->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_promptLabel = JVSDUtilitiesAlerts::noncontentPromptLabel();
    m_promptLabel->setHidden(true);
    m_headerView = new pf::View(QRectF(0, 0, tableView->bounds().width(), 0.01));
    tableView->setTableHeaderView(m_headerView);
}

ShopListTableHeader::~ShopListTableHeader()
{
    // A bar that still has a superview outlives this object, so it must let go of the delegate.
    if (m_searchBar)
        m_searchBar->setDelegate(nullptr);
    deleteIfDetached(m_promptLabel);
    deleteIfDetached(m_searchBar);
    deleteIfDetached(m_headerView);
}

void ShopListTableHeader::reload(bool showsPrompt)
{
    if (!m_tableView)
        return;
    m_tableView->setTableHeaderView(nullptr);
    // A bar with a superview, be it the header or the screen during a search, is not moved.
    const bool searchBarAdded = !m_searchBar->superview();
    if (searchBarAdded)
        m_headerView->addSubview(m_searchBar);
    qreal height = m_searchBar->sizeThatFits(QSizeF()).height();
    m_promptLabel->setHidden(!showsPrompt);
    if (showsPrompt) {
        m_headerView->addSubview(m_promptLabel);
        // With a bar of 44 and a prompt of 100, height becomes 144 and the centre 94, so the
        // prompt spans 44 to 144.
        height += m_promptLabel->frame().height();
        m_promptLabel->setCenter(QPointF(m_promptLabel->center().x(), height - m_promptLabel->frame().height() / 2));
    } else {
        m_promptLabel->removeFromSuperview();
    }
    m_headerView->setFrame(QRectF(0, 0, m_tableView->bounds().width(), height));
    m_tableView->setTableHeaderView(m_headerView);
    if (searchBarAdded) {
        QPointer<ShopSearchBar> bar = m_searchBar;
        QPointer<pf::TableView> table = m_tableView;
        // Both pointers are checked again because either view may be gone when this runs.
        pf::MainQueue::post(this, [bar, table] {
            if (bar && table)
                bar->hideWithScrollView(table, false);
        });
    }
}
