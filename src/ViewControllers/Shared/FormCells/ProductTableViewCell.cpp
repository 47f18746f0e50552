/*
 * Shows a product as a picture with its name, a detail and a price line beside it. setRow() fills
 * the views from a row and requests a layout; the sizes depend on the texts, so they are worked
 * out in layoutSubviews(). There the detail is measured before the name, because the name gets the
 * width that the detail leaves.
 */
#include "ViewControllers/Shared/FormCells/ProductTableViewCell.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringExtensions.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Shared/FormCells/ProductTableViewRow.h"

#include <algorithm>

JURVAN_REGISTER_CELL_CLASS(ProductTableViewCell)

namespace {

RLBAttributedLabel *productLineLabel(pf::View *parent, const QFont &font, int lines)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(font);
    label->setTextColor(skinColor(SkinPalette::b));
    label->setNumberOfLines(lines);
    return label;
}

QSizeF roundedUpWithin(const QSizeF &size, qreal maxWidth)
{
    // Rounding up keeps a label from being a fraction smaller than its text. The width is capped
    // before it is rounded; the height has no cap.
    return QSizeF(PointRounding::up(std::min(size.width(), maxWidth)), PointRounding::up(size.height()));
}

} // namespace

// The first argument is not used. The picture and labels are children of contentView(), while the
// separator from the base class sits on the cell itself.
ProductTableViewCell::ProductTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier),
      m_imageView(new pf::ImageView(contentView())),
      m_textLabel(productLineLabel(contentView(), pf::Font::system(13), 2)),
      m_detailTextLabel(productLineLabel(contentView(), pf::Font::boldSystem(13), 1)),
      m_priceCountLabel(productLineLabel(contentView(), pf::Font::system(13), 1))
{
    m_imageView->setBorderColor(skinColor(SkinPalette::k));
    m_imageView->setBorderWidth(0.5);
    // Filling keeps the picture's proportions and may spill over the square, so the view clips to
    // its bounds.
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
}

AttributedText ProductTableViewCell::attributedDetailTextWithPrice(Money price, qint32 amount)
{
    // For an amount of 2 the price is followed by "元 x2", the count in a smaller font and a
    // different skin colour.
    AttributedText text(NSStringExtensions::stringWithPrice(price) + QStringLiteral("元"),
                        {{AttributedText::FontAttribute, pf::Font::system(12)},
                         {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    text.append(QStringLiteral(" x%1").arg(amount), {{AttributedText::FontAttribute, pf::Font::system(10)},
                                                     {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::c)}});
    return text;
}

void ProductTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row leaves the cell showing what it had.
    if (!row)
        return;
    // The placeholder is set explicitly, since a reused cell would otherwise keep the previous
    // row's picture.
    if (std::holds_alternative<std::monostate>(row->image))
        m_imageView->setImage(UIImageViewExtensions::defaultPlaceholder());
    else
        showImageSource(m_imageView, row->image, kImageSide, kImageSide);
    m_textLabel->setText(row->text);
    // Attributed detail text wins over the plain one when the row has both.
    if (row->attributedDetailText)
        m_detailTextLabel->setAttributedText(*row->attributedDetailText);
    else
        m_detailTextLabel->setText(row->detailText);
    // Other kinds of row are accepted too; their price line is emptied so that no earlier
    // product's price remains.
    const auto productRow = std::dynamic_pointer_cast<ProductTableViewRow>(row);
    if (productRow)
        m_priceCountLabel->setAttributedText(attributedDetailTextWithPrice(productRow->price, productRow->amount));
    else
        m_priceCountLabel->setText(QString());
    setNeedsLayout();
}

void ProductTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds().adjusted(kInset, kInset, -kInset, -kInset);
    m_imageView->setFrame(QRectF(content.topLeft(), QSizeF(kImageSide, kImageSide)));
    const QRectF rest = content.adjusted(kImageColumn, 0, 0, 0);

    const QSizeF price = roundedUpWithin(m_priceCountLabel->sizeThatFits(QSizeF()), rest.width());
    // Placed upwards from the bottom edge, so the price line stays there however many lines the
    // name takes.
    m_priceCountLabel->setFrame(QRectF(QPointF(rest.left(), rest.bottom() - price.height()), price));

    // The cap keeps a long detail from taking the whole line and leaving the name no width.
    const QSizeF detail = roundedUpWithin(m_detailTextLabel->sizeThatFits(QSizeF()), rest.width() * kDetailWidthShare);
    m_detailTextLabel->setFrame(QRectF(QPointF(rest.right() - detail.width(), rest.top()), detail));

    // With 200 points beside the picture and a detail of 60, the name has 140; a name measured at
    // 150 is cut to 140 below.
    const QSizeF room(rest.width() - detail.width(), rest.height());
    const QSizeF text = m_textLabel->sizeThatFits(room);
    m_textLabel->setFrame(QRectF(rest.topLeft(), QSizeF(PointRounding::up(std::min(text.width(), room.width())),
                                                         PointRounding::up(std::min(text.height(), room.height())))));
}
