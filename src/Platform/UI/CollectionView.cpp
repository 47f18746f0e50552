/*
 * Shows cells for just the items that the layout places in the visible rectangle. reloadData reads
 * the counts, prepares the layout and calls layoutCells; scrolling, resizing and a new layout lead
 * back to layoutCells, which obtains cells from the data source and recycles those no longer
 * needed. Recycled cells go to a pool, from which the data source dequeues them by identifier. The
 * selection is kept by index path and not in the cells, so it outlives scrolling, but a reload
 * clears it.
 */
#include "Platform/UI/CollectionView.h"

#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/CollectionViewLayout.h"

namespace pf {

CollectionView::CollectionView(const QRectF &frame, std::unique_ptr<CollectionViewLayout> layout,
                               QWidget *parent)
    : ScrollView(frame, parent), m_layout(std::move(layout))
{
}

CollectionView::~CollectionView() = default;

void CollectionView::setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout)
{
    // A null layout is ignored and the present one stays.
    if (!layout)
        return;
    m_layout = std::move(layout);
    // Before the first load there are no cells to move; the load itself will prepare the new
    // layout.
    if (m_loaded) {
        prepareLayout();
        layoutCells();
    }
}

void CollectionView::setDataSource(CollectionViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    // The old counts and cells stay until the next layout pass, where ensureLoaded sees the flag
    // and reloads.
    m_loaded = false;
    setNeedsLayout();
}

void CollectionView::setDelegate(CollectionViewDelegate *delegate)
{
    // Kept here with its full type for the cell and selection calls, while the base class gets it
    // for scrolling.
    m_collectionDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void CollectionView::ensureLoaded()
{
    if (!m_loaded)
        reloadData();
}

void CollectionView::reloadData()
{
    // Set first, so a data source that calls scrollToItemAtIndexPath during the load does not
    // start a second load through ensureLoaded.
    m_loaded = true;
    // An item still shown after the reload gets its own cell back: a finger resting on the item
    // stays on the cell it pressed, so the tap is not lost to a reload under it.
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it) {
        m_cellsBeforeReload.insert(it.key(), it.value());
        recycleCell(it.value(), it.key());
    }
    m_visibleCells.clear();
    // The selection is dropped without telling the delegate of any deselection.
    m_selected.clear();
    m_itemCounts.clear();
    // A missing data source or a negative answer counts as zero, here and for the items of a
    // section.
    const int sections = m_dataSource ? qMax(0, m_dataSource->numberOfSectionsInCollectionView(this)) : 0;
    for (int s = 0; s < sections; ++s)
        m_itemCounts.append(qMax(0, m_dataSource->collectionViewNumberOfItemsInSection(this, s)));
    prepareLayout();
    layoutCells();
    // The preference for an item's former cell holds for this reload only; cells wanted by later
    // scrolling come from the pool without it.
    m_cellsBeforeReload.clear();
}

// Gives up the visible cells of these items, so that layoutCells obtains them anew. Counts are not
// read again and the selection stays, so this suits items whose content changed, not inserted or
// removed ones. Items without a visible cell need nothing here.
void CollectionView::reloadItems(const QList<IndexPath> &indexPaths)
{
    for (const IndexPath &path : indexPaths) {
        if (CollectionViewCell *cell = m_visibleCells.take(path))
            recycleCell(cell, path);
    }
    prepareLayout();
    layoutCells();
}

void CollectionView::prepareLayout()
{
    // Noted even when there is no layout; layoutSubviews compares against it to tell a resize from
    // a plain layout pass.
    m_preparedSize = bounds().size();
    if (!m_layout)
        return;
    m_layout->prepare(this);
    setContentSize(m_layout->contentSize());
}

CollectionViewCell *CollectionView::dequeueReusableCell(const QString &identifier)
{
    // m_obtainingPath is set by obtainCell around its call to the data source. It links this
    // dequeue to the item being filled, and so to the cell that item had before a reload.
    return m_cellPool.dequeueCell<CollectionViewCell>(identifier, m_cellsBeforeReload.value(m_obtainingPath));
}

void CollectionView::layoutSubviews()
{
    ensureLoaded();
    // Only a new size calls for preparing again; scrolling changes which items are visible, not
    // where they lie.
    if (m_preparedSize != bounds().size())
        prepareLayout();
    layoutCells();
}

void CollectionView::contentOffsetDidChange()
{
    // Before the first load there are no counts to lay out from; the layout pass will load them.
    if (m_loaded)
        layoutCells();
}

void CollectionView::layoutCells()
{
    if (!m_layout)
        return;
    m_visibleCells.showOnly(
        m_layout->indexPathsInRect(bounds()), [this](const IndexPath &path) { return m_layout->frameForItem(path); },
        [this](const IndexPath &path) { obtainCell(path); },
        [this](CollectionViewCell *cell, const IndexPath &path) { recycleCell(cell, path); });
}

void CollectionView::obtainCell(const IndexPath &path)
{
    if (!m_dataSource)
        return;
    // Valid only during the call below, then reset, so that a dequeue made at another time is not
    // matched to this item.
    m_obtainingPath = path;
    CollectionViewCell *cell = m_dataSource->collectionViewCellForItemAtIndexPath(this, path);
    m_obtainingPath = IndexPath();
    // The item stays without a cell and is not entered among the visible ones.
    if (!cell) {
        qWarning("pf::CollectionView: the data source gave no cell for item %d of section %d", path.item(),
                 path.section());
        return;
    }
    // A cell from the pool may already be a subview and keeps its place; a new one goes in at the
    // bottom, beneath the other subviews.
    if (cell->superview() != this)
        insertSubview(cell, 0);
    cell->setFrame(m_layout->frameForItem(path));
    // A reused cell still has the state of its previous item, so frame, selection and visibility
    // are all set afresh.
    cell->setSelected(m_selected.contains(path));
    cell->setHidden(false);
    cell->layoutIfNeeded();
    // Entered before the delegate is told, so the delegate can already find the cell by its index
    // path.
    m_visibleCells.insert(path, cell);
    if (m_collectionDelegate)
        m_collectionDelegate->collectionViewWillDisplayCell(this, cell, path);
}

void CollectionView::recycleCell(CollectionViewCell *cell, const IndexPath &path)
{
    // A pressed look must not pass to the next item that uses this cell.
    cell->setHighlighted(false);
    m_cellPool.enqueue(cell->reuseIdentifier(), cell);
    // During reloadData this comes while m_visibleCells still lists the cell, as the map is
    // cleared only after its loop.
    if (m_collectionDelegate)
        m_collectionDelegate->collectionViewDidEndDisplayingCell(this, cell, path);
}

QRectF CollectionView::frameForItemAtIndexPath(const IndexPath &indexPath) const
{
    return m_layout ? m_layout->frameForItem(indexPath) : QRectF();
}

IndexPath CollectionView::indexPathForItemAtPoint(const QPointF &point) const
{
    return m_layout ? m_layout->indexPathAt(point) : IndexPath();
}

IndexPath CollectionView::indexPathForCell(const CollectionViewCell *cell) const
{
    return m_visibleCells.indexPathOf(cell);
}

CollectionViewCell *CollectionView::cellForItemAtIndexPath(const IndexPath &indexPath) const
{
    return m_visibleCells.value(indexPath);
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() const
{
    return m_visibleCells.sortedIndexPaths();
}

QList<CollectionViewCell *> CollectionView::visibleCells() const
{
    return m_visibleCells.inIndexOrder();
}

// Selects from code, without telling the delegate, unlike a tap. In single selection the others
// are deselected first. An item that is already selected is not entered twice, but is still
// scrolled to.
void CollectionView::selectItemAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position)
{
    // A null frame means there is no layout or the layout gives the item no place; the selection
    // is then unchanged.
    if (frameForItemAtIndexPath(indexPath).isNull())
        return;
    if (!m_allowsMultipleSelection) {
        // Walks a copy, since deselectItemAtIndexPath removes from m_selected.
        for (const IndexPath &other : QList<IndexPath>(m_selected)) {
            if (other != indexPath)
                deselectItemAtIndexPath(other, animated);
        }
    }
    if (!m_selected.contains(indexPath))
        m_selected.append(indexPath);
    // An item out of view has no cell to mark; obtainCell applies the selection when it comes into
    // view.
    if (CollectionViewCell *cell = m_visibleCells.value(indexPath))
        cell->setSelected(true, animated);
    if (position != ScrollPosition::None)
        scrollToItemAtIndexPath(indexPath, position, animated);
}

void CollectionView::deselectItemAtIndexPath(const IndexPath &indexPath, bool animated)
{
    m_selected.removeAll(indexPath);
    if (CollectionViewCell *cell = m_visibleCells.value(indexPath))
        cell->setSelected(false, animated);
}

void CollectionView::cellWasTapped(CollectionViewCell *cell)
{
    const IndexPath path = indexPathForCell(cell);
    // A cell that is no longer on show has no index path, so a late tap on it does nothing.
    if (!path.isValid() || !m_allowsSelection)
        return;
    if (m_selected.contains(path)) {
        // In single selection a tap on the selected item changes and reports nothing; in multiple
        // selection it toggles the item off.
        if (!m_allowsMultipleSelection)
            return;
        deselectItemAtIndexPath(path, false);
        if (m_collectionDelegate)
            m_collectionDelegate->collectionViewDidDeselectItemAtIndexPath(this, path);
        return;
    }
    if (!m_allowsMultipleSelection) {
        // The old selection is reported before the new one: with item 2 selected, a tap on item 5
        // gives the deselection of 2, then the selection of 5.
        for (const IndexPath &other : QList<IndexPath>(m_selected)) {
            deselectItemAtIndexPath(other, false);
            if (m_collectionDelegate)
                m_collectionDelegate->collectionViewDidDeselectItemAtIndexPath(this, other);
        }
    }
    m_selected.append(path);
    cell->setSelected(true);
    if (m_collectionDelegate)
        m_collectionDelegate->collectionViewDidSelectItemAtIndexPath(this, path);
}

void CollectionView::scrollToItemAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    // Item frames come from a prepared layout, so a call made before the first layout pass loads
    // the data first.
    ensureLoaded();
    const QRectF item = frameForItemAtIndexPath(indexPath);
    if (item.isNull())
        return;
    const QRectF visible = bounds();
    // Starting from the present offset keeps the axis that the position does not name.
    QPointF target = contentOffset();
    // For an item from 500 to 600 in a view 400 high, Top gives 500, CenteredVertically 550 - 200
    // = 350 and Bottom 600 - 400 = 200.
    switch (position) {
    case ScrollPosition::Top: target.setY(item.top()); break;
    case ScrollPosition::CenteredVertically: target.setY(item.center().y() - visible.height() / 2); break;
    case ScrollPosition::Bottom: target.setY(item.bottom() - visible.height()); break;
    case ScrollPosition::Left: target.setX(item.left()); break;
    case ScrollPosition::CenteredHorizontally: target.setX(item.center().x() - visible.width() / 2); break;
    case ScrollPosition::Right: target.setX(item.right() - visible.width()); break;
    case ScrollPosition::None:
        // No edge is asked for, so the base class chooses the offset and the clamping below is
        // skipped.
        scrollRectToVisible(item, animated);
        return;
    }
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    // Items near the ends cannot always reach the wanted place: with a maximum y of 300, a target
    // of 500 becomes 300.
    target = QPointF(qBound(minimum.x(), target.x(), maximum.x()), qBound(minimum.y(), target.y(), maximum.y()));
    setContentOffset(target, animated);
}

} // namespace pf
