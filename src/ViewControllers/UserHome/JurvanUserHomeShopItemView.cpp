/*
 * Lays out the commerce entries as a grid that doesn't scroll, with a line above, a line below and
 * a footer under each row. Each row is one section of the collection view, and
 * UserHomeShopItemRules turns the item count into rows and height and an index path into an item.
 * Sizing, footers and cells all start from items(), so they agree as long as the layout runs again
 * after the items change.
 */
#include "ViewControllers/UserHome/JurvanUserHomeShopItemView.h"

#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItem.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemSupplementaryView.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemViewLayout.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemViewCell.h"
#include "ViewControllers/UserHome/UserHomeShopItemRules.h"

namespace {

// Also used for the row footers. Skipping an equal frame spares needless work when layout passes
// repeat.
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
    collectionView()->setCollectionViewLayout(std::make_unique<JurvanUserHomeShopItemViewLayout>());
    // sizeThatFits asks for the height of the whole grid, so there is nothing to scroll to.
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
    // The base class lays out first; the lines and footers are then placed over the same bounds.
    JurvanSimpleGridView::layoutSubviews();
    const QRectF area = bounds();
    setSeparatorFrameIfChanged(m_topSeparator, QRectF(area.x(), area.y(), area.width(), kSeparatorHeight));
    setSeparatorFrameIfChanged(m_bottomSeparator,
                      QRectF(area.x(), area.height() - kSeparatorHeight, area.width(), kSeparatorHeight));
    placeRowFooters();
}

// The footer under each row.
void JurvanUserHomeShopItemView::placeRowFooters()
{
    // Footers are kept between passes and only the difference is made up: going from 3 rows to 2
    // deletes the last one, going back creates one.
    const int rows = UserHomeShopItemRules::rowCount(items().size());
    while (m_rowFooters.size() > rows)
        delete m_rowFooters.takeLast().data();
    while (m_rowFooters.size() < rows)
        m_rowFooters.append(new JurvanUserHomeShopItemSupplementaryView(this));
    for (int row = 0; row < rows; ++row) {
        // A footer ends where its row ends, so row 1 has its line in the last kSeparatorHeight
        // before 2 * kRowHeight.
        const qreal bottom = (row + 1) * UserHomeShopItemRules::kRowHeight;
        setSeparatorFrameIfChanged(m_rowFooters.at(row),
                                   QRectF(0, bottom - kSeparatorHeight, bounds().width(), kSeparatorHeight));
    }
}

std::shared_ptr<JurvanUserHomeShopItem> JurvanUserHomeShopItemView::itemAt(const pf::IndexPath &indexPath) const
{
    // An entry of another item class becomes null here but keeps its place, so the positions after
    // it don't shift.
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
    // The same for every section, even when the last row has fewer entries, so an index path can
    // point past the list.
    return UserHomeShopItemRules::kColumns;
}

pf::CollectionViewCell *JurvanUserHomeShopItemView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                                         const pf::IndexPath &indexPath)
{
    // The static casts rely on every cell under this identifier coming from makeCell, which
    // creates this class; a change there must keep the type.
    auto *cell = static_cast<JurvanUserHomeShopItemViewCell *>(collectionView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = static_cast<JurvanUserHomeShopItemViewCell *>(makeCell(CellIdentifier));
    // Set on new and reused cells alike, since a reused one still holds the entry of its former
    // place.
    cell->setShopItem(itemAt(indexPath));
    return cell;
}

void JurvanUserHomeShopItemView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *, const pf::IndexPath &indexPath)
{
    // A tap on a place without an entry, or without a delegate to tell, is ignored.
    if (auto item = itemAt(indexPath); item && delegate())
        delegate()->simpleGridViewDidSelectedItem(this, item);
}
