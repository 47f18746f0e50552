/*
 * Declares the view that joins a layout, a data source and a delegate into a scrolling grid. A
 * layout reads the section and item counts back from this view while it computes frames, so the
 * counts have to be in place before the layout is prepared. Taps come in from the cells, which
 * find their collection view and call its private cellWasTapped(). Counts are kept by section and
 * the selection by index path, apart from the cells themselves.
 */
#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ViewReusePool.h"
#include "Platform/UI/VisibleCells.h"

#include <QHash>
#include <QList>
#include <memory>

namespace pf {

class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;
class CollectionViewLayout;

// A virtualised grid: a pluggable layout places the items, and only the cells of items in view
// exist; the others wait in a pool by reuse identifier, as in the table view.
class CollectionView : public ScrollView
{
    Q_OBJECT

public:
    enum class ScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

    // The collection view owns its layout.
    CollectionView(const QRectF &frame, std::unique_ptr<CollectionViewLayout> layout, QWidget *parent = nullptr);
    // Defined out of line because m_layout is a unique_ptr to a type that is only forward-declared
    // here; deleting it needs the complete type.
    ~CollectionView() override;

    CollectionViewLayout *collectionViewLayout() const { return m_layout.get(); }
    void setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout);

    // A plain pointer that does not clear itself when the data source is destroyed, so replace it
    // through setDataSource() before that happens.
    CollectionViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(CollectionViewDataSource *dataSource);
    CollectionViewDelegate *delegate() const { return m_collectionDelegate; }
    void setDelegate(CollectionViewDelegate *delegate);

    bool allowsSelection() const { return m_allowsSelection; }
    // Stores the flag alone: m_selected keeps its paths. Cells read the flag in canBeTapped() each
    // time it is called.
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { m_allowsMultipleSelection = allows; }

    void reloadData();
    void reloadItems(const QList<IndexPath> &indexPaths);
    CollectionViewCell *dequeueReusableCell(const QString &identifier);

    int numberOfSections() const { return int(m_itemCounts.size()); }
    // QList::value() returns 0 for a section outside the list, so with counts of 3 and 5 section 2
    // has 0 items.
    int numberOfItemsInSection(int section) const { return m_itemCounts.value(section); }
    QRectF frameForItemAtIndexPath(const IndexPath &indexPath) const;
    IndexPath indexPathForItemAtPoint(const QPointF &point) const;
    IndexPath indexPathForCell(const CollectionViewCell *cell) const;
    CollectionViewCell *cellForItemAtIndexPath(const IndexPath &indexPath) const;
    QList<CollectionViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleItems() const;

    // Returned by value, so a caller may deselect items while looping over the result.
    QList<IndexPath> indexPathsForSelectedItems() const { return m_selected; }
    void selectItemAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position);
    void deselectItemAtIndexPath(const IndexPath &indexPath, bool animated);
    void scrollToItemAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated);

protected:
    void layoutSubviews() override;
    void contentOffsetDidChange() override;

private:
    friend class CollectionViewCell;
    void cellWasTapped(CollectionViewCell *cell);
    void ensureLoaded();
    void prepareLayout();
    void layoutCells();
    void obtainCell(const IndexPath &indexPath);
    void recycleCell(CollectionViewCell *cell, const IndexPath &indexPath);

    std::unique_ptr<CollectionViewLayout> m_layout;
    CollectionViewDataSource *m_dataSource = nullptr;
    CollectionViewDelegate *m_collectionDelegate = nullptr;
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;
    bool m_loaded = false;
    QSizeF m_preparedSize;
    QList<int> m_itemCounts;
    VisibleCells<CollectionViewCell> m_visibleCells;
    ViewReusePool m_cellPool;
    QHash<IndexPath, CollectionViewCell *> m_cellsBeforeReload; // while reloadData lays the items out again
    IndexPath m_obtainingPath;                                  // while the data source makes its cell
    QList<IndexPath> m_selected;
};

} // namespace pf
