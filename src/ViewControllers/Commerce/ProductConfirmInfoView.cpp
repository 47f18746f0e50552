/*
 * Fills and lays out a product summary of fixed height. setProduct copies picture, name, price and
 * stock into the labels and asks for layout. getImageViewFrame then works out the frames of
 * picture, name and price, and layoutSubviews hangs the stock label on the price's frame, so the
 * stock follows wherever the price goes.
 */
#include "ViewControllers/Commerce/ProductConfirmInfoView.h"

#include "Core/Model/RenderableProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/AttributedText.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "UIUtils/Text/ParagraphStyle.h"

#include <QFontMetricsF>

namespace {

const QMarginsF kConfirmInfoInsets(15, 15, 15, 15);
constexpr qreal kConfirmNameLineSpacing = 4;
const QColor kConfirmPriceColor(249, 135, 0);

} // namespace

ProductConfirmInfoView::ProductConfirmInfoView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_stockLabel(new pf::Label(contentView()))
{
    setContentInsets(kConfirmInfoInsets);
    textLabel()->setFont(pf::Font::system(13));
    textLabel()->setNumberOfLines(2);
    detailTextLabel()->setTextColor(kConfirmPriceColor);
    detailTextLabel()->setFont(pf::Font::boldSystem(13));
    detailTextLabel()->setNumberOfLines(1);
    m_stockLabel->setTextColor(skinColor(SkinPalette::b));
    m_stockLabel->setFont(pf::Font::system(11));
}

AttributedText ProductConfirmInfoView::attributedTextWithName(const QString &name)
{
    // A null name becomes an empty, non-null string before it enters the attributed text.
    AttributedText text(name.isNull() ? QString(QLatin1String("")) : name);
    ParagraphStyle style;
    style.lineSpacing = kConfirmNameLineSpacing;
    text.addAttribute(AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style), 0, text.length());
    return text;
}

// A null product clears picture, name, price and stock, so nothing of an earlier product remains.
// There is no check for the same product, so passing it again refreshes the texts from its present
// values.
void ProductConfirmInfoView::setProduct(const std::shared_ptr<RenderableProduct> &product)
{
    m_product = product;
    const QList<pf::CodingPtr> pictures = product ? product->renderPictures() : QList<pf::CodingPtr>();
    // A product without pictures is handled like no product: an empty image source is shown.
    showImageSource(imageView(), pictures.isEmpty() ? JurvanImageSource() : JurvanImageSource(pictures.first()),
                    ImageSide, ImageSide);
    textLabel()->setText(attributedTextWithName(product ? product->renderName() : QString()));
    if (product) {
        detailTextLabel()->setText(NSAttributedStringExtensions::attributedStringWithPrice(
            product->renderPrice().toDouble(), product->renderRegularPrice().toDouble()));
        m_stockLabel->setText(QStringLiteral("库存:  %1").arg(product->renderStock()));
    } else {
        detailTextLabel()->setText(QString());
        m_stockLabel->setText(QString());
    }
    setNeedsLayout();
}

QSizeF ProductConfirmInfoView::sizeThatFits(const QSizeF &) const
{
    // The picture alone sets the height, so the texts have to fit beside its 75 points; neither
    // the name's length nor the offered size changes it.
    return QSizeF(fittingWidth(0), contentInsets().top() + ImageSide + contentInsets().bottom());
}

// The picture takes the top left corner and the rest of the width goes to the texts, the name at
// the top and the price at the bottom. With a content rect 75 high from y 0 and a price 16 high,
// the price starts at 75 - 16 = 59.
void ProductConfirmInfoView::getImageViewFrame(QRectF *imageFrame, QRectF *textFrame, QRectF *detailFrame,
                                               const QRectF &contentRect) const
{
    const qreal strip = ImageSide + imageViewRightGap();
    const QRectF rest = contentRect.adjusted(strip, 0, 0, 0);
    *imageFrame = QRectF(contentRect.topLeft(), QSizeF(ImageSide, ImageSide));

    const QSizeF name = textLabel()->sizeThatFits(rest.size());
    *textFrame = QRectF(rest.topLeft(), QSizeF(PointRounding::up(name.width()), PointRounding::up(name.height())));

    const QSizeF price = detailTextLabel()->sizeThatFits(QSizeF());
    // An empty price still takes one line's height, so the stock label above it does not drop when
    // there is no price text.
    const qreal lineHeight = QFontMetricsF(detailTextLabel()->font()).height();
    const qreal height = PointRounding::up(qMax(price.height(), lineHeight));
    const qreal width = PointRounding::up(qMin(price.width(), rest.width()));
    *detailFrame = QRectF(rest.left(), rest.bottom() - height, width, height);
}

void ProductConfirmInfoView::layoutSubviews()
{
    // The base layout has to run first, because the price's frame is read right after it.
    JurvanCellView::layoutSubviews();
    const QRectF price = detailTextLabel()->frame();
    const QSizeF fitted = m_stockLabel->sizeThatFits(QSizeF());
    // The same width that getImageViewFrame leaves beside the picture, so a long stock text stops
    // at the content's right edge.
    const qreal widthCap = contentRect().width() - ImageSide - imageViewRightGap();
    const QSizeF size(PointRounding::up(qMin(fitted.width(), widthCap)), PointRounding::up(fitted.height()));
    // The price label lies in the content view's coordinates like the stock label.
    m_stockLabel->setFrame(QRectF(QPointF(price.left(), price.top() - StockGap - size.height()), size));
}
