/*
 * Shows a shop's tags as chips in a collection view that fills the strip. The member m_chips
 * serves both as data source and as layout delegate, so setTags changes it first and then reloads
 * the collection.
 */
#include "ViewControllers/Shop/ShopDetailTagsView.h"

#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

namespace {

constexpr float kShopTagsBackgroundAlpha = 0.3f;
// (left, top, right, bottom)
const QMarginsF kShopTagsContentInset(15, 10, 15, 10);

} // namespace

ShopDetailTagsView::ShopDetailTagsView(QWidget *parent)
    : pf::View(QRectF(), parent), m_chips(CellIdentifier), m_collectionView(new JurvanMaximumSpacingCollectionView(QRectF(), nullptr, this))
{
    QColor background(Qt::black);
    background.setAlphaF(kShopTagsBackgroundAlpha);
    setBackgroundColor(background);
    setUserInteractionEnabled(false);
    m_collectionView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setContentInset(kShopTagsContentInset);
    m_collectionView->setScrollsToTop(false);
    m_collectionView->setDataSource(&m_chips);
    m_collectionView->setDelegate(this);
    m_collectionView->maximumSpacingLayout()->setDelegate(&m_chips);
}

ShopDetailTagsView::~ShopDetailTagsView()
{
    // m_chips is destroyed before the base class deletes the child collection view, which must not
    // be left pointing at it or at this half-destroyed view.
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setDelegate(nullptr);
    m_collectionView->maximumSpacingLayout()->setDelegate(nullptr);
}

void ShopDetailTagsView::setTags(const QList<ProductPromptTag> &tags)
{
    m_chips.setTags(tags);
    m_collectionView->setFrame(bounds());
    m_collectionView->reloadData();
}
