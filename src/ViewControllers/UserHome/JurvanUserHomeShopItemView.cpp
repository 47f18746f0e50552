#include "ViewControllers/UserHome/JurvanUserHomeShopItemView.h"

#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItem.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemViewCell.h"
#include "ViewControllers/UserHome/UserHomeShopItemRules.h"

namespace {

// Each entry is a 40 x 56 icon and caption centred at x 49, 160 and 271, 10 below the row's top.
// The cells are wider and start higher than the entries, so that the caption and the badge over
// the icon's corner lie inside them (a child never draws outside its parent): 90 x 65 cells, 4
// from the sides with 21 between them, 1 below the row's top, 10 above the next row.
const QSizeF kItemSize(90, 56 + JurvanUserHomeShopItemViewCell::kBadgeOverhang);
const QMarginsF kSectionInset(4, 10 - JurvanUserHomeShopItemViewCell::kBadgeOverhang, 4, 10);
constexpr qreal kItemSpacing = 21;

void setSeparatorFrameIfChanged(pf::View *view, const QRectF &frame)
{
    if (view->frame() != frame)
        view->setFrame(frame);
}

} // namespace

JurvanUserHomeShopItemView::JurvanUserHomeShopItemView(QWidget *parent)
    : JurvanSimpleGridView(QRectF(), parent), m_topSeparator(new JurvanSeparator(QRectF(), this)),
      m_bottomSeparator(new JurvanSeparator(QRectF(), this))
{
    auto *layout = static_cast<pf::CollectionViewFlowLayout *>(collectionView()->collectionViewLayout());
    layout->setScrollDirection(pf::CollectionViewFlowLayout::ScrollDirection::Vertical);
    layout->setItemSize(kItemSize);
    layout->setSectionInset(kSectionInset);
    layout->setMinimumInteritemSpacing(kItemSpacing);
    layout->setMinimumLineSpacing(kItemSpacing);
    collectionView()->setScrollEnabled(false);
}

QSizeF JurvanUserHomeShopItemView::sizeThatFits(const QSizeF &) const
{
    return QSizeF(pf::Screen::main().applicationFrame().width(), UserHomeShopItemRules::height(items().size()));
}

JurvanSimpleGridViewCell *JurvanUserHomeShopItemView::makeCell(const QString &reuseIdentifier) const
{
    return new JurvanUserHomeShopItemViewCell(reuseIdentifier);
}

void JurvanUserHomeShopItemView::layoutSubviews()
{
    JurvanSimpleGridView::layoutSubviews();
    const QRectF area = bounds();
    setSeparatorFrameIfChanged(m_topSeparator, QRectF(area.x(), area.y(), area.width(), kSeparatorHeight));
    setSeparatorFrameIfChanged(m_bottomSeparator,
                      QRectF(area.x(), area.height() - kSeparatorHeight, area.width(), kSeparatorHeight));
    placeRowSeparators();
}

// The hairline under each row, where the collection view would put a row's footer.
void JurvanUserHomeShopItemView::placeRowSeparators()
{
    const int rows = UserHomeShopItemRules::rowCount(items().size());
    while (m_rowSeparators.size() > rows)
        delete m_rowSeparators.takeLast().data();
    while (m_rowSeparators.size() < rows)
        m_rowSeparators.append(new JurvanSeparator(QRectF(), this));
    const qreal width = bounds().width() - 2 * kRowSeparatorInset;
    for (int row = 0; row < rows; ++row)
        setSeparatorFrameIfChanged(m_rowSeparators.at(row), QRectF(kRowSeparatorInset,
                                                          (row + 1) * UserHomeShopItemRules::kRowHeight - kSeparatorHeight,
                                                          width, kSeparatorHeight));
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItemView::itemAt(const pf::IndexPath &indexPath) const
{
    QList<std::shared_ptr<JurvanUserHomeShopItem>> shopItems;
    for (const auto &item : items())
        shopItems.append(std::dynamic_pointer_cast<JurvanUserHomeShopItem>(item));
    return UserHomeShopItemRules::itemAt(shopItems, indexPath.section(), indexPath.item());
}

int JurvanUserHomeShopItemView::numberOfSectionsInCollectionView(pf::CollectionView *)
{
    return UserHomeShopItemRules::rowCount(items().size());
}

int JurvanUserHomeShopItemView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return UserHomeShopItemRules::kColumns;
}

pf::CollectionViewCell *JurvanUserHomeShopItemView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                                         const pf::IndexPath &indexPath)
{
    auto *cell = static_cast<JurvanUserHomeShopItemViewCell *>(collectionView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = static_cast<JurvanUserHomeShopItemViewCell *>(makeCell(CellIdentifier));
    cell->setShopItem(itemAt(indexPath));
    return cell;
}

void JurvanUserHomeShopItemView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *, const pf::IndexPath &indexPath)
{
    if (auto item = itemAt(indexPath); item && delegate())
        delegate()->simpleGridViewDidSelectedItem(this, item);
}
