/*
 * Stacks a picture, a shade, a price line, a group tag and a countdown strip in one cell and
 * places them by hand. The setters push values straight into the subviews, and those that can
 * change a text's size also ask for a new layout. The countdown itself runs in the strip; this
 * cell only forwards its start and stop. The tag and the strip begin hidden, so a caller has to
 * show them as well as fill them.
 */
#include "ViewControllers/CommercialStreet/EssenceImageCellView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/CommercialStreet/EssenceProductHelper.h"
#include "ViewControllers/CommercialStreet/EssenceTimeIntervalCellView.h"

namespace {

// (left, top, right, bottom)
const QMarginsF kPictureInsets(8, 0, 10, 5);
const QColor kGroupTagColor(249, 135, 0);
constexpr qreal kTagFontSize = 17;
// Single precision, as the card's height is measured with it.
constexpr float kPictureAspect = 16.0f / 9.0f;

} // namespace

EssenceImageCellView::EssenceImageCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_tagLabel(new pf::Label(contentView())),
      m_shadowImageView(new pf::ImageView), m_timeIntervalCellView(new EssenceTimeIntervalCellView(QRectF(), contentView()))
{
    setContentInsets(kPictureInsets);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    // The picture fills the whole part; the shade and the texts lie over it.
    imageView()->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    // An aspect-fill picture can be larger than its view, so the overflow has to be cut off.
    imageView()->setClipsToBounds(true);
    m_shadowImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(ShadeImageName));
    // Created without a parent and placed directly above the picture, so the shade darkens the
    // picture but not the price, the tag or the strip.
    contentView()->insertSubviewAbove(m_shadowImageView, imageView());
    textLabel()->setNumberOfLines(1);
    m_tagLabel->setText(GroupTagText);
    m_tagLabel->setBackgroundColor(kGroupTagColor);
    m_tagLabel->setClipsToBounds(true);
    m_tagLabel->setTextAlignment(pf::TextAlignment::Center);
    m_tagLabel->setTextColor(Qt::white);
    m_tagLabel->setFont(pf::Font::boldSystem(kTagFontSize));
    m_tagLabel->setHidden(true);
    m_timeIntervalCellView->setHidden(true);
}

EssenceImageCellView::~EssenceImageCellView()
{
    // The body of this destructor runs before the base class takes the child views down, so the
    // strip can still be reached here.
    stopCounting();
}

void EssenceImageCellView::setImage(const QString &imageId)
{
    // Uses the size the card computes for itself rather than the present frame, so an image can be
    // set before the first layout.
    const QSizeF size = sizeThatFits(QSizeF());
    // Only a null id gives the empty source; an empty but non-null string is passed on as an id.
    showImageSource(imageView(), imageId.isNull() ? JurvanImageSource() : JurvanImageSource(imageId), size.width(),
                    size.height());
}

void EssenceImageCellView::setPrice(double price, double originPrice)
{
    textLabel()->setText(EssenceProductHelper::priceText(price, originPrice));
    setNeedsLayout();
}

void EssenceImageCellView::setGroupBuyingHidden(bool hidden)
{
    m_tagLabel->setHidden(hidden);
}

void EssenceImageCellView::setCountHidden(bool hidden)
{
    m_timeIntervalCellView->setHidden(hidden);
}

void EssenceImageCellView::setCountTitle(const QString &title)
{
    m_timeIntervalCellView->setTitle(title, Qt::white);
    setNeedsLayout();
}

void EssenceImageCellView::setCountBackgroundColor(const QColor &color)
{
    m_timeIntervalCellView->setBackgroundColor(color);
}

void EssenceImageCellView::setCountTimeInterval(double seconds)
{
    // White digits and white unit texts on transparent boxes let the strip's background colour
    // show through.
    m_timeIntervalCellView->setTimeIntervale(seconds, Qt::white, QColor(Qt::transparent), Qt::white);
    setNeedsLayout();
}

void EssenceImageCellView::startCounting()
{
    m_timeIntervalCellView->startCounting();
}

void EssenceImageCellView::stopCounting()
{
    m_timeIntervalCellView->stopCounting();
}

QSizeF EssenceImageCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    // A width of 320 gives a height of about 180.
    return QSizeF(width, width / qreal(kPictureAspect));
}

void EssenceImageCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF whole = bounds();
    imageView()->setFrame(whole);
    // Tied to the bottom edge at a fixed height: on a picture 180 high the shade starts at 70.
    m_shadowImageView->setFrame(QRectF(0, whole.height() - kShadeHeight, whole.width(), kShadeHeight));
    const QRectF content = contentRect();
    const QSizeF natural = textLabel()->sizeThatFits(QSizeF());
    // Rounded up so that a fractional text size does not cut the last glyph; a price wider than
    // the content area is held to that width.
    const QSizeF price(qMin(PointRounding::up(natural.width()), content.width()), PointRounding::up(natural.height()));
    textLabel()->setFrame(QRectF(QPointF(content.left(), content.bottom() - price.height()), price));
    // Hangs from the very top edge, while its right side keeps to the content inset. The strip
    // below uses the same right edge.
    m_tagLabel->setFrame(QRectF(content.right() - kTagSide, 0, kTagSide, kTagSide));
    const QSizeF strip = m_timeIntervalCellView->sizeThatFits(QSizeF());
    // Anchored by its right edge, so a longer caption or time grows to the left.
    m_timeIntervalCellView->setFrame(QRectF(QPointF(content.right() - strip.width(), content.top()), strip));
}
