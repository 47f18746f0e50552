#include "UICommon/Grids/JurvanSimpleGridView.h"

#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "UICommon/Grids/JurvanSimpleGridItem.h"
#include "UICommon/Grids/JurvanSimpleGridViewCell.h"

JurvanSimpleGridView::JurvanSimpleGridView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_collectionView(new pf::CollectionView(bounds(), std::make_unique<pf::CollectionViewFlowLayout>(), this))
{
    setBackgroundColor(Qt::white);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setScrollsToTop(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

void JurvanSimpleGridView::setItems(const QList<std::shared_ptr<JurvanSimpleGridItem>> &items)
{
    if (items == m_items)
        return;
    m_items = items;
    m_collectionView->reloadData();
}

JurvanSimpleGridViewCell *JurvanSimpleGridView::makeCell(const QString &reuseIdentifier) const
{
    return new JurvanSimpleGridViewCell(reuseIdentifier);
}

int JurvanSimpleGridView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_items.size());
}

pf::CollectionViewCell *JurvanSimpleGridView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                                   const pf::IndexPath &indexPath)
{
    auto *cell = static_cast<JurvanSimpleGridViewCell *>(collectionView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = makeCell(CellIdentifier);
    cell->setItem(m_items.value(indexPath.item()));
    return cell;
}

void JurvanSimpleGridView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *, const pf::IndexPath &indexPath)
{
    if (m_delegate && indexPath.item() < m_items.size())
        m_delegate->simpleGridViewDidSelectedItem(this, m_items.at(indexPath.item()));
}
