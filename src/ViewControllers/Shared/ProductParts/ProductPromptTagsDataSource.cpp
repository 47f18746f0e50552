/*
 * Feeds a chip strip from one list of tags: the count, the cells and the item sizes all come from
 * m_tags. Shown cells and the sizing cell are filled through the same setProductTag, so a chip's
 * size matches its text.
 */
#include "ViewControllers/Shared/ProductParts/ProductPromptTagsDataSource.h"

#include "Platform/UI/CollectionView.h"
#include "ViewControllers/Shared/ProductParts/ProductConfirmQuantityCollectionViewCell.h"

ProductPromptTagsDataSource::ProductPromptTagsDataSource(const QString &cellIdentifier)
    : m_cellIdentifier(cellIdentifier)
{
}

// Defined here because the header only declares the cell class, and deleting m_sizingCell needs
// its full definition.
ProductPromptTagsDataSource::~ProductPromptTagsDataSource() = default;

int ProductPromptTagsDataSource::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    // The section is ignored: each one would show the same tags.
    return int(m_tags.size());
}

pf::CollectionViewCell *ProductPromptTagsDataSource::collectionViewCellForItemAtIndexPath(
    pf::CollectionView *collectionView, const pf::IndexPath &indexPath)
{
    auto *cell =
        qobject_cast<ProductConfirmQuantityCollectionViewCell *>(collectionView->dequeueReusableCell(m_cellIdentifier));
    // Nothing to reuse, or a cell of another class, leads to a new cell under the same identifier.
    if (!cell)
        cell = new ProductConfirmQuantityCollectionViewCell(m_cellIdentifier);
    // An index outside the list gives an empty, unselected tag instead of a failed access.
    cell->setProductTag(m_tags.value(indexPath.item()));
    return cell;
}

QSizeF ProductPromptTagsDataSource::collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *,
                                                                               pf::CollectionViewFlowLayout *,
                                                                               const pf::IndexPath &indexPath)
{
    if (!m_sizingCell)
        m_sizingCell = std::make_unique<ProductConfirmQuantityCollectionViewCell>();
    m_sizingCell->setProductTag(m_tags.value(indexPath.item()));
    return m_sizingCell->sizeThatFits(QSizeF());
}
