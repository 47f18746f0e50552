/*
 * Shows commitments as wrapping chips and reports a tap on the line to a delegate. The view is
 * both data source and layout delegate of its collection view: a new list triggers a reload, after
 * which counts, cells and sizes are read back from m_commitmentInfos. Displayed and measured chips
 * are filled by the same setupCell, so their sizes match.
 */
#include "ViewControllers/Commerce/ProductCommitmentInfoCellView.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "ViewControllers/Commerce/ProductCommitmentInfoCellViewCell.h"
#include "ViewControllers/Shared/ProductParts/JurvanMaximumSpacingCollectionView.h"

namespace {

// (left, top, right, bottom)
const QMarginsF kInsets(11, 9, 11, 9);
constexpr qreal kInteritemSpacing = 8;

// Chips are measured with one cell that is never shown, kept for the process.
ProductCommitmentInfoCellViewCell &sizingCell()
{
    // Built on first use rather than at static initialization, because a widget needs the
    // application object to exist.
    static auto *cell = new ProductCommitmentInfoCellViewCell;
    return *cell;
}

} // namespace

ProductCommitmentInfoCellView::ProductCommitmentInfoCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent),
      m_collectionView(new JurvanMaximumSpacingCollectionView(QRectF(), nullptr, contentView()))
{
    setContentInsets(kInsets);
    m_collectionView->maximumSpacingLayout()->setMaximumInteritemSpacing(kInteritemSpacing);
    m_collectionView->maximumSpacingLayout()->setDelegate(this);
    m_collectionView->setBackgroundColor(Qt::transparent);
    m_collectionView->setScrollsToTop(false);
    // The chips take no touches themselves, so a tap on one reaches the recognizer on the whole
    // line.
    m_collectionView->setUserInteractionEnabled(false);
    m_collectionView->setDataSource(this);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { handleTap(); });
    addGestureRecognizer(tap);
    setUserInteractionEnabled(true);
}

// The collection view is a child widget, deleted by the base class only after this class's own
// part is gone. Clearing both pointers first keeps it from calling back into a half-destroyed
// object.
ProductCommitmentInfoCellView::~ProductCommitmentInfoCellView()
{
    m_collectionView->setDataSource(nullptr);
    m_collectionView->maximumSpacingLayout()->setDelegate(nullptr);
}

void ProductCommitmentInfoCellView::setCommitmentInfos(const QList<ProductCommitmentInfo> &infos)
{
    // The member shares its data with the caller's list, so a caller that edits its list detaches
    // it and the edited list is seen as new. An equal list built separately also reloads.
    if (m_commitmentInfos.isSharedWith(infos))
        return;
    m_commitmentInfos = infos;
    m_collectionView->reloadData();
    // Different chips may wrap into a different number of rows, so both the collection view and
    // this line are laid out again.
    m_collectionView->setNeedsLayout();
    setNeedsLayout();
}

void ProductCommitmentInfoCellView::handleTap()
{
    if (ProductCommitmentInfoCellViewDelegate *delegate = m_delegate.get())
        delegate->productCommitmentInfoCellViewDidClick(this);
}

void ProductCommitmentInfoCellView::setupCell(ProductCommitmentInfoCellViewCell *cell, const ProductCommitmentInfo &info)
{
    cell->textLabel()->setText(info.text);
    cell->setImage(info.image);
    cell->setNeedsLayout();
}

int ProductCommitmentInfoCellView::collectionViewNumberOfItemsInSection(pf::CollectionView *, int)
{
    return int(m_commitmentInfos.size());
}

pf::CollectionViewCell *ProductCommitmentInfoCellView::collectionViewCellForItemAtIndexPath(
    pf::CollectionView *collectionView, const pf::IndexPath &indexPath)
{
    // The cast gives null both for an empty reuse queue and for a cell of another type; either way
    // a new chip is made.
    auto *cell = qobject_cast<ProductCommitmentInfoCellViewCell *>(collectionView->dequeueReusableCell(CellIdentifier));
    if (!cell)
        cell = new ProductCommitmentInfoCellViewCell(CellIdentifier);
    setupCell(cell, m_commitmentInfos.value(indexPath.item()));
    return cell;
}

QSizeF ProductCommitmentInfoCellView::collectionViewLayoutSizeForItemAtIndexPath(pf::CollectionView *,
                                                                                 pf::CollectionViewFlowLayout *,
                                                                                 const pf::IndexPath &indexPath)
{
    ProductCommitmentInfoCellViewCell &cell = sizingCell();
    // The shared cell still holds the last measured chip, so it must be filled before each
    // measurement.
    setupCell(&cell, m_commitmentInfos.value(indexPath.item()));
    return cell.sizeThatFits(QSizeF());
}

QSizeF ProductCommitmentInfoCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    // For a fitting width of 320 the chips get 320 - 11 - 11 = 298; rows 13 high in total then
    // give a line of 13 + 9 + 9 = 31.
    const qreal chips = m_collectionView->sizeThatFits(QSizeF(width - kInsets.left() - kInsets.right(), 0)).height();
    return QSizeF(width, chips + kInsets.top() + kInsets.bottom());
}

void ProductCommitmentInfoCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    m_collectionView->setFrame(contentRect());
}
