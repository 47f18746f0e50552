#include "UICommon/Grids/JurvanGridActionView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Grids/JurvanGridActionCell.h"
#include "UICommon/Grids/JurvanGridActionCellItem.h"
#include "UICommon/Grids/JurvanGridActionLayout.h"

#include <algorithm>

namespace {

const QString ActionCellIdentifier = QStringLiteral("CellIdentifier");

} // namespace

JurvanGridActionView::JurvanGridActionView(const QRectF &frame, QWidget *parent)
    : pf::View(QRectF(frame.topLeft(), size()), parent),
      m_collectionView(new pf::CollectionView(bounds(), std::make_unique<JurvanGridActionLayout>(), this))
{
    setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::m));
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

QSizeF JurvanGridActionView::size()
{
    return {pf::Screen::main().applicationFrame().width(), PanelHeight};
}

QSizeF JurvanGridActionView::sizeThatFits(const QSizeF &) const
{
    return size();
}

void JurvanGridActionView::setItems(const QList<std::shared_ptr<JurvanGridActionCellItem>> &items)
{
    const bool equal = items.size() == m_items.size()
        && std::equal(items.cbegin(), items.cend(), m_items.cbegin(),
                      [](const auto &a, const auto &b) { return JurvanGridActionCellItem::isEqual(a, b); });
    if (equal)
        return;
    m_items = items;
    m_collectionView->reloadData();
}

int JurvanGridActionView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_items.size());
}

pf::CollectionViewCell *JurvanGridActionView::collectionViewCellForItemAtIndexPath(pf::CollectionView *collectionView,
                                                                                   const pf::IndexPath &indexPath)
{
    auto *cell = static_cast<JurvanGridActionCell *>(collectionView->dequeueReusableCell(ActionCellIdentifier));
    if (!cell)
        cell = new JurvanGridActionCell(ActionCellIdentifier);
    cell->setItem(m_items.value(indexPath.item()));
    return cell;
}

void JurvanGridActionView::collectionViewDidSelectItemAtIndexPath(pf::CollectionView *, const pf::IndexPath &indexPath)
{
    if (m_delegate)
        m_delegate->gridActionViewClickedItemAtIndex(this, quint64(indexPath.section() + indexPath.item()));
}
