/*
 * Shows one group-buy product in a table cell: a fixed square picture, a name that wraps and a
 * price pinned to the bottom. A row reaches setRow, which hands its attachment to setProduct; that
 * fills the three subviews and asks for a layout pass. layoutSubviews then measures the price, and
 * framesFor turns the sizes and the name into frames without touching a view. The name is measured
 * with the same font and wrapping that the constructor gives its label, so those two places must
 * change together.
 */
#include "ViewControllers/UserHome/UserGroupCell.h"

#include "Core/Model/SimpleGroupProduct.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

#include <algorithm>
#include <cmath>

JURVAN_REGISTER_CELL_CLASS(UserGroupCell)

namespace {

constexpr qreal kGroupMargin = 10;
constexpr qreal kGroupRight = 15;
constexpr qreal kPriceBottom = 7;
constexpr qreal kNameTop = 5;

QFont groupCellFont()
{
    return pf::Font::system(13);
}

QColor groupCellGrey()
{
    return QColor(128, 128, 128);
}

} // namespace

QString UserGroupCell::priceText(const SimpleGroupProduct &product)
{
    return QString::asprintf("%.2f元", double(product.price));
}

UserGroupCell::Frames UserGroupCell::framesFor(const QSizeF &content, const QSizeF &priceSize, const QString &name)
{
    Frames frames;
    frames.image = QRectF(kGroupMargin, kGroupMargin, kImageSide, kImageSide);
    const qreal x = frames.image.right() + kGroupMargin;
    // In a content view 320 wide, x is 10 + 50 + 10 = 70 and the width 320 - 70 - 15 = 235; a very
    // narrow view gives 0, not a negative width.
    const qreal width = std::max<qreal>(0, content.width() - x - kGroupRight);
    const QSizeF price(std::ceil(std::min(priceSize.width(), width)), std::ceil(priceSize.height()));
    frames.price = QRectF(x, content.height() - kPriceBottom - price.height(), price.width(), price.height());
    // The price is placed first and the name gets what remains: at height 70 with a price 16 high,
    // the price starts at 70 - 7 - 16 = 47, which leaves 47 - 10 - 5 = 32.
    const qreal room = std::max<qreal>(0, frames.price.top() - kGroupMargin - kNameTop);
    qreal nameHeight = 0;
    if (!name.isEmpty() && width > 0)
        nameHeight = pf::TextLayoutCache::layout(name, {groupCellFont(), 0, pf::LineBreakMode::WordWrap}, width)->size().height();
    frames.name = QRectF(x, kNameTop, width, std::min(std::ceil(nameHeight), room));
    return frames;
}

UserGroupCell::UserGroupCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_image(new JurvanImageView), m_name(new pf::Label), m_price(new pf::Label)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_name->setFont(groupCellFont());
    m_name->setTextColor(groupCellGrey());
    m_name->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_name->setNumberOfLines(0);
    m_price->setFont(groupCellFont());
    m_price->setTextColor(groupCellGrey());
    for (pf::View *part : std::initializer_list<pf::View *>{m_image, m_name, m_price})
        contentView()->addSubview(part);
}

void UserGroupCell::setProduct(const std::shared_ptr<SimpleGroupProduct> &product)
{
    // Compares pointers, not contents: a product changed in place and given again is not redrawn.
    if (product == m_product)
        return;
    m_product = product;
    m_name->setText(product ? product->name : QString());
    m_price->setText(product ? priceText(*product) : QString());
    if (product)
        m_image->displayImageId(product->imageId, QSizeF(kImageSide, kImageSide),
                                int(pf::ImageView::ContentMode::ScaleAspectFill));
    else
        m_image->setImage(pf::Image());
    setNeedsLayout();
}

void UserGroupCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // A null row or an attachment of another type comes out as null, which empties the cell.
    setProduct(row ? std::dynamic_pointer_cast<SimpleGroupProduct>(row->attachment) : nullptr);
}

void UserGroupCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const Frames frames = framesFor(contentView()->bounds().size(), m_price->sizeThatFits(QSizeF()), m_name->text());
    m_image->setFrame(frames.image);
    m_name->setFrame(frames.name);
    m_price->setFrame(frames.price);
}
