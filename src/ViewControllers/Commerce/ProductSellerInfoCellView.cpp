/*
 * Stacks two child cells, a fixed header and the shop owner's line, inside the block's insets.
 * Content setters pass straight through to the owner's line, and a layout request reaches both
 * children. Layout and measuring ask the children for their heights at the same inner width and
 * apply the same gap rule, so a change to one has to be made in the other.
 */
#include "ViewControllers/Commerce/ProductSellerInfoCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Commerce/SellerInfoCellView.h"

namespace {

// (left, top, right, bottom)
const QMarginsF kSellerInfoInsets(10, 8, 8, 10);

// Builds the header without insets or separators of its own, since the block around it already
// supplies the margins. The parent given here owns the new cell.
JurvanCellView *newHeader(pf::View *parent)
{
    auto *header = new JurvanCellView(QRectF(), parent);
    header->setContentInsets(QMarginsF());
    header->topSeparator()->setHidden(true);
    header->bottomSeparator()->setHidden(true);
    // A plain text takes the label's attributes when it is set, so the look goes first.
    header->textLabel()->setTextColor(skinColor(SkinPalette::a));
    header->textLabel()->setFont(pf::Font::boldSystem(13));
    header->textLabel()->setText(QStringLiteral("商家信息"));
    header->setAccessoryType(JurvanCellView::kAccessoryDisclosureIndicator);
    header->accessoryButton()->setUserInteractionEnabled(false);
    return header;
}

} // namespace

// The base class is built before the members, so contentView() already exists when both children
// are created in it.
ProductSellerInfoCellView::ProductSellerInfoCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_accessoryCellView(newHeader(contentView())),
      m_sellerInfoCellView(new SellerInfoCellView(QRectF(), contentView()))
{
    setContentInsets(kSellerInfoInsets);
    setBetweenTextLabelsGap(HeaderGap);
    m_sellerInfoCellView->setUserInteractionEnabled(false);
}

// The picture belongs to the owner's line; the block's own image view is not used for it.
void ProductSellerInfoCellView::setImage(const JurvanImageSource &image)
{
    m_sellerInfoCellView->setImage(image);
}

void ProductSellerInfoCellView::setName(const QString &name)
{
    m_sellerInfoCellView->setName(name);
}

void ProductSellerInfoCellView::setSoldRateAttributedString(const AttributedText &text)
{
    m_sellerInfoCellView->setSoldRateAttributedString(text);
}

// The children are marked too, so their contents are arranged again even when their frames come
// out the same as before.
void ProductSellerInfoCellView::setNeedsLayout()
{
    JurvanCellView::setNeedsLayout();
    m_accessoryCellView->setNeedsLayout();
    m_sellerInfoCellView->setNeedsLayout();
}

void ProductSellerInfoCellView::layoutSubviews()
{
    // The base pass goes first, so the child frames set below are the ones that stand.
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    // Only the width constrains the child; the height of 0 is a placeholder. The size it returns
    // becomes its frame as it is.
    const QSizeF header = m_accessoryCellView->sizeThatFits(QSizeF(content.width(), 0));
    m_accessoryCellView->setFrame(QRectF(content.topLeft(), header));
    const QSizeF seller = m_sellerInfoCellView->sizeThatFits(QSizeF(content.width(), 0));
    const qreal gap = header.height() > 0 && seller.height() > 0 ? HeaderGap : 0;
    m_sellerInfoCellView->setFrame(QRectF(QPointF(content.left(), content.top() + header.height() + gap), seller));
}

QSizeF ProductSellerInfoCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    // A block 320 wide leaves 320 - 10 - 8 = 302 for the children, the same width layoutSubviews()
    // gets from contentRect().
    const QSizeF inner(width - kSellerInfoInsets.left() - kSellerInfoInsets.right(), 0);
    const qreal header = m_accessoryCellView->sizeThatFits(inner).height();
    const qreal seller = m_sellerInfoCellView->sizeThatFits(inner).height();
    const qreal gap = header > 0 && seller > 0 ? HeaderGap : 0;
    // A header of 20 and an owner's line of 44 make 20 + 8 + 44 + 8 + 10 = 90. With both children
    // empty the 18 points of vertical insets remain.
    return QSizeF(width, header + gap + seller + kSellerInfoInsets.top() + kSellerInfoInsets.bottom());
}
