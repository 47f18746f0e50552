/*
 * Shows a list of indicators as chips in a collection view, acting as both its data source and its
 * layout delegate. setIndicators() stores the list and reloads; the collection view then calls
 * back for the count, the cells and their sizes, all read from that list. Visible chips and the
 * measuring cell are filled by the same setupCell(), so a chip gets the size its content needs.
 */
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellView.h"

#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellViewCell.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

#include <algorithm>

namespace {

const QColor kBrown(153, 102, 51);
constexpr qreal kInteritemSpacing = 9;
constexpr qreal kLineSpacing = 0;
// (left, top, right, bottom)
const QMarginsF kIndicatorInsets(8, 0, 0, 0);

// Chips are measured with one cell that is never shown, kept for the process.
ProductStatusIndicatorsCellViewCell &sizingCell()
{
    // Created on first use, because a widget needs the application object to exist, and never
    // deleted, so no widget is torn down after the application at exit.
    static auto *cell = new ProductStatusIndicatorsCellViewCell;
    return *cell;
}

} // namespace

ProductStatusIndicatorsCellView::ProductStatusIndicatorsCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_collectionView(new JurvanMaximumSpacingCollectionView(QRectF(), nullptr, this))
{
    setBackgroundColor(kBrown);
    setContentInsets(kIndicatorInsets);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    m_collectionView->maximumSpacingLayout()->setMaximumInteritemSpacing(kInteritemSpacing);
    m_collectionView->maximumSpacingLayout()->setMaximumLineSpacing(kLineSpacing);
    m_collectionView->maximumSpacingLayout()->setDelegate(this);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setScrollsToTop(false);
    m_collectionView->setUserInteractionEnabled(false);
    m_collectionView->setDataSource(this);
}

ProductStatusIndicatorsCellView::~ProductStatusIndicatorsCellView()
{
    // The collection view is a child and is destroyed by the base class, after this class's own
    // members are gone. Cutting both links first keeps it from calling back into them.
    m_collectionView->setDataSource(nullptr);
    m_collectionView->maximumSpacingLayout()->setDelegate(nullptr);
}

void ProductStatusIndicatorsCellView::setIndicators(const QList<ProductStatusIndicator> &indicators)
{
    // Compares the lists' shared storage, not their elements. Storing a list shares it with the
    // caller, so passing it again returns here; once the caller changes its copy, the copy
    // detaches and the next call reloads.
    if (m_indicators.isSharedWith(indicators))
        return;
    m_indicators = indicators;
    // The new list must be in place before this, since the callbacks read it. The pill asks for
    // its own layout as well, because its size follows the chips.
    m_collectionView->reloadData();
    m_collectionView->setNeedsLayout();
    setNeedsLayout();
}

void ProductStatusIndicatorsCellView::setupCell(ProductStatusIndicatorsCellViewCell *cell,
                                                const ProductStatusIndicator &indicator)
{
    cell->setIndicator(indicator);
}

int ProductStatusIndicatorsCellView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_indicators.size());
}

pf::CollectionViewCell *ProductStatusIndicatorsCellView::collectionViewCellForItemAtIndexPath(
    pf::CollectionView *collectionView, const pf::IndexPath &indexPath)
{
    // The cast gives null both when there is nothing to reuse and when the cell is of another
    // class; either way a new chip is made.
    auto *cell = qobject_cast<ProductStatusIndicatorsCellViewCell *>(collectionView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = new ProductStatusIndicatorsCellViewCell(CellIdentifier);
    // value() returns an empty indicator for an index past the end instead of failing.
    setupCell(cell, m_indicators.value(indexPath.item()));
    return cell;
}

QSizeF ProductStatusIndicatorsCellView::collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *,
                                                                                   pf::CollectionViewFlowLayout *,
                                                                                   const pf::IndexPath &indexPath)
{
    ProductStatusIndicatorsCellViewCell &cell = sizingCell();
    // setupCell() overwrites caption, value and icon, so nothing of the chip measured before
    // affects this size.
    setupCell(&cell, m_indicators.value(indexPath.item()));
    return cell.sizeThatFits(QSizeF());
}

QSizeF ProductStatusIndicatorsCellView::sizeThatFits(const QSizeF &size) const
{
    // Measured in the width the chips are laid out in, so the pill never cuts off a last row.
    const qreal inner = fittingWidth(size.width()) - kIndicatorInsets.left() - kIndicatorInsets.right();
    // An offered width of 200 leaves 192 for the chips; the floor of 1 keeps the width positive
    // when the pill is narrower than its insets. The result hugs the chips: rows 150 wide give a
    // pill of 158, not 200.
    const QSizeF chips = m_collectionView->sizeThatFits(QSizeF(std::max<qreal>(inner, 1), size.height()));
    return QSizeF(chips.width() + kIndicatorInsets.left() + kIndicatorInsets.right(), chips.height() + kIndicatorInsets.top() + kIndicatorInsets.bottom());
}

void ProductStatusIndicatorsCellView::layoutSubviews()
{
    // Has to come before the clipping is switched off below, because the base pass may set it.
    JurvanCellView::layoutSubviews();
    // The fill is drawn rounded and the chips never reach the ends; clipping the pill to its
    // corners (as a cell view clips) would send it through an offscreen compositor every frame.
    setCornerRadius(bounds().height() / 2);
    setClipsToBounds(false);
    m_collectionView->setFrame(contentRect());
}
