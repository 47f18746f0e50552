#pragma once

#include "Platform/UI/CollectionViewLayout.h"

#include <QMarginsF>

namespace pf {

class CollectionView;
class CollectionViewColumnLayout;

// Heights of a column layout's items for the column width.
class CollectionViewColumnLayoutDelegate
{
public:
    virtual ~CollectionViewColumnLayoutDelegate() = default;
    virtual qreal collectionViewLayoutHeightForItemAtIndexPath(CollectionView *collectionView,
                                                               CollectionViewColumnLayout *layout,
                                                               const IndexPath &indexPath, qreal columnWidth) = 0;
};

// A waterfall: columns of equal width, each item placed at the foot of the shortest column, so
// items of different heights pack tightly. Sections follow one another below the longest column.
// Without a delegate items are square.
class CollectionViewColumnLayout : public CollectionViewLayout
{
public:
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count) { m_columnCount = qMax(1, count); }
    qreal columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(qreal spacing) { m_columnSpacing = spacing; }
    qreal itemSpacing() const { return m_itemSpacing; }
    void setItemSpacing(qreal spacing) { m_itemSpacing = spacing; }
    QMarginsF sectionInset() const { return m_sectionInset; }
    void setSectionInset(const QMarginsF &inset) { m_sectionInset = inset; }
    CollectionViewColumnLayoutDelegate *delegate() const { return m_delegate; }
    void setDelegate(CollectionViewColumnLayoutDelegate *delegate) { m_delegate = delegate; }

    qreal columnWidth() const;

protected:
    void prepareLayout() override;

private:
    int m_columnCount = 2;
    qreal m_columnSpacing = 10;
    qreal m_itemSpacing = 10;
    QMarginsF m_sectionInset;
    CollectionViewColumnLayoutDelegate *m_delegate = nullptr;
};

} // namespace pf
