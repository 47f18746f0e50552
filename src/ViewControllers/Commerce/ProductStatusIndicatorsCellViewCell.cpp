/*
 * Draws one chip as two labels and an optional icon in a row. setIndicator() fills all three, and
 * the icon view's hidden flag then records whether there is an icon, which sizeThatFits() reads.
 * Measuring and layout use the same rounded label sizes, so a chip given its measured size holds
 * its parts exactly.
 */
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellViewCell.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Commerce/ProductStatusIndicator.h"

#include <variant>

namespace {

const QColor kCaptionColor(243, 202, 172);
constexpr qreal kFontSize = 13;

// Both labels share everything but the colour, so caption and value stay the same height and line
// up when centred.
pf::Label *newChipLabel(pf::View *parent, const QColor &color)
{
    auto *label = new pf::Label(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(color);
    label->setFont(pf::Font::system(kFontSize));
    return label;
}

} // namespace

ProductStatusIndicatorsCellViewCell::ProductStatusIndicatorsCellViewCell(const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent), m_textLabel(newChipLabel(contentView(), kCaptionColor)),
      m_detailTextLabel(newChipLabel(contentView(), Qt::white)), m_imageView(new pf::ImageView(contentView()))
{
    setBackgroundColor(Qt::transparent);
    // Hidden until an image arrives, so a new chip is measured without room for an icon.
    m_imageView->setHidden(true);
}

// Chips are reused, so every part is written each time, including an empty image that hides the
// previous chip's icon.
void ProductStatusIndicatorsCellViewCell::setIndicator(const ProductStatusIndicator &indicator)
{
    m_textLabel->setText(indicator.text);
    m_detailTextLabel->setText(indicator.detailText);
    setImage(indicator.image);
    setNeedsLayout();
}

void ProductStatusIndicatorsCellViewCell::setImage(const JurvanImageSource &image)
{
    // The empty alternative of the variant means that the chip has no icon.
    const bool none = std::holds_alternative<std::monostate>(image);
    m_imageView->setHidden(none);
    showImageSource(m_imageView, image, ImageSide, ImageSide);
}

QSizeF ProductStatusIndicatorsCellViewCell::sizeThatFits(const QSizeF &) const
{
    const QSizeF caption = PointRounding::up(m_textLabel->sizeThatFits(QSizeF()));
    const QSizeF value = PointRounding::up(m_detailTextLabel->sizeThatFits(QSizeF()));
    const bool icon = !m_imageView->isHidden();
    const qreal height = std::max(caption.height(), value.height());
    // A caption of 40 × 16 and a value of 10 × 16 give 50 × 16, or 62 × 16 with the icon. The icon
    // raises the height only when the labels are lower than 12.
    return QSizeF(caption.width() + value.width() + (icon ? ImageSide : 0), icon ? std::max(height, ImageSide) : height);
}

void ProductStatusIndicatorsCellViewCell::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    const qreal height = contentView()->bounds().height();
    // Centres a part vertically at the given x: in a chip 20 high, a label 16 high starts at y 2.
    const auto centred = [height](qreal x, const QSizeF &size) {
        return QRectF(QPointF(x, PointRounding::nearest((height - size.height()) / 2)), size);
    };
    // The frames must be set from left to right, as each part starts at the previous one's right
    // edge: caption 40 and value 10 put the value at 40 and the icon at 50. QRectF::right() is
    // exactly x plus width, so no point is lost.
    m_textLabel->setFrame(centred(0, PointRounding::up(m_textLabel->sizeThatFits(QSizeF()))));
    m_detailTextLabel->setFrame(centred(m_textLabel->frame().right(), PointRounding::up(m_detailTextLabel->sizeThatFits(QSizeF()))));
    // Framed even while hidden; being last in the row, it shifts nothing else.
    m_imageView->setFrame(centred(m_detailTextLabel->frame().right(), QSizeF(ImageSide, ImageSide)));
}
