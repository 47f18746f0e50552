#include "ViewControllers/Order/ShopDetailTagsView.h"

#include "ViewControllers/Commerce/JurvanMaximumSpacingCollectionView.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityCollectionViewCell.h"

namespace {

constexpr float kShopTagsBackgroundAlpha = 0.3f;
// (left, top, right, bottom)
const QMarginsF kShopTagsContentInset(15, 10, 15, 10);

} // namespace

ShopDetailTagsView::ShopDetailTagsView(QWidget *parent)
    : pf::View(QRectF(), parent), m_collectionView(new JurvanMaximumSpacingCollectionView(QRectF(), nullptr, this))
{
    QColor background(Qt::black);
    background.setAlphaF(kShopTagsBackgroundAlpha);
    setBackgroundColor(background);
    setUserInteractionEnabled(false);
    m_collectionView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setContentInset(kShopTagsContentInset);
    m_collectionView->setScrollsToTop(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    m_collectionView->maximumSpacingLayout()->setDelegate(this);
}

ShopDetailTagsView::~ShopDetailTagsView()
{
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setDelegate(nullptr);
    m_collectionView->maximumSpacingLayout()->setDelegate(nullptr);
}

void ShopDetailTagsView::setTags(const QList<ProductPromptTag> &tags)
{
    m_tags = tags;
    m_collectionView->setFrame(bounds());
    m_collectionView->reloadData();
}

int ShopDetailTagsView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_tags.size());
}

pf::CollectionViewCell *ShopDetailTagsView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                                const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<ProductConfirmQuantityCollectionViewCell *>(collectionView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = new ProductConfirmQuantityCollectionViewCell(CellIdentifier);
    cell->setProductTag(m_tags.value(indexPath.item()));
    return cell;
}

QSizeF ShopDetailTagsView::collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *, pf::CollectionViewFlowLayout *,
                                                                      const pf::IndexPath &indexPath)
{
    if (!m_sizingCell)
        m_sizingCell = std::make_unique<ProductConfirmQuantityCollectionViewCell>();
    m_sizingCell->setProductTag(m_tags.value(indexPath.item()));
    return m_sizingCell->sizeThatFits(QSizeF());
}
