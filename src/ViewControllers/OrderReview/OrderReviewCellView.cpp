/*
 * Lays out one product row: a fixed square picture on the left, and beside it the name, review
 * state and price. Setters fill the views, and layoutSubviews() places them from measured label
 * sizes. The text area it computes is stored for subclasses, which read it after calling the base
 * layout.
 */
#include "ViewControllers/OrderReview/OrderReviewCellView.h"

#include "Core/Model/ProductInfo.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewCell.h"

#include <algorithm>

namespace {

// (left, top, right, bottom)
const QMarginsF kOrderReviewInsets(10, 15, 10, 15);
constexpr qreal kOrderReviewImageBorder = 0.5;

} // namespace

OrderReviewCellView::OrderReviewCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_priceCountLabel(new RLBAttributedLabel(contentView()))
{
    setContentInsets(kOrderReviewInsets);
    imageView()->setBorderWidth(kOrderReviewImageBorder);
    imageView()->setBorderColor(skinColor(SkinPalette::k));
    textLabel()->setFont(pf::Font::system(13));
    textLabel()->setTextColor(skinColor(SkinPalette::b));
    textLabel()->setNumberOfLines(1);
    detailTextLabel()->setFont(pf::Font::boldSystem(12));
    detailTextLabel()->setTextColor(skinColor(SkinPalette::b));
    detailTextLabel()->setNumberOfLines(1);
    // Font and colour are copied once from the name label, so these lines must follow its setup;
    // later changes to that label do not carry over.
    m_priceCountLabel->setFont(textLabel()->font());
    m_priceCountLabel->setTextColor(textLabel()->textColor());
    m_priceCountLabel->setClipsToBounds(true);
}

void OrderReviewCellView::setImage(const JurvanImageSource &image)
{
    showImageSource(imageView(), image, kImageSide, kImageSide);
}

void OrderReviewCellView::setPrice(const Money &price, qint32 amount)
{
    m_priceCountLabel->setText(ProductTableViewCell::attributedDetailTextWithPrice(price, amount));
}

void OrderReviewCellView::setProductInfo(const ProductInfo &productInfo, qint32 amount)
{
    setImage(productInfo.image());
    textLabel()->setText(productInfo.name);
    setPrice(Money::fromText(productInfo.price), amount);
}

// The offered size is ignored: the height is 15 + 50 + 15 = 80 whatever the texts hold.
QSizeF OrderReviewCellView::sizeThatFits(const QSizeF &) const
{
    return QSizeF(fittingWidth(0), contentInsets().top() + kImageSide + contentInsets().bottom());
}

// Measures the label without a width limit, then cuts the width. The height stays that of the
// uncut text, and the cap is applied before rounding, so a fractional maxWidth is rounded up too.
QSizeF OrderReviewCellView::fittedSize(const RLBAttributedLabel *label, qreal maxWidth)
{
    const QSizeF natural = label->sizeThatFits(QSizeF());
    return QSizeF(PointRounding::up(std::min(natural.width(), maxWidth)), PointRounding::up(natural.height()));
}

void OrderReviewCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const qreal column = kImageSide + imageViewRightGap();
    m_textsContentRect = content.adjusted(column, 0, 0, 0);
    const QRectF texts = m_textsContentRect;
    imageView()->setFrame(QRectF(content.topLeft(), QSizeF(kImageSide, kImageSide)));

    // The state is measured before the name because it takes its room first. In texts 240 wide it
    // may use up to 120; if it needs 60, the name gets 240 - (60 + 10) = 170.
    const QSizeF state = fittedSize(detailTextLabel(), texts.width() / 2);
    detailTextLabel()->setFrame(QRectF(QPointF(texts.right() - state.width(), texts.top()), state));

    // Anchored by its bottom edge, so a taller price grows upwards. It may take the full text
    // width here; OrderReviewActorCellView narrows it afterwards.
    const QSizeF price = fittedSize(m_priceCountLabel, texts.width());
    m_priceCountLabel->setFrame(QRectF(QPointF(texts.left(), texts.bottom() - price.height()), price));

    const qreal nameRoom = texts.width() - (state.width() + kNameToStateGap);
    textLabel()->setFrame(QRectF(texts.topLeft(), fittedSize(textLabel(), nameRoom)));
}
