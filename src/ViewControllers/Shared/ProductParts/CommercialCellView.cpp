/*
 * Shows one product as a row of fixed height. setProduct hands what the product renders to the
 * smaller setters and then asks for a layout pass. layoutSubviews works upwards from the bottom
 * edge: the statistics row first, the price above it, and the name in whatever room is left. Since
 * the height comes from the picture and the insets alone, texts have to give way to the row: the
 * statistics are cut to a third each and the name drops to one line when two do not fit.
 */
#include "ViewControllers/Shared/ProductParts/CommercialCellView.h"

#include "Core/Model/RenderableTimeLimitedBuyingProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/AttributedText.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "UIUtils/Text/ParagraphStyle.h"

namespace {

// (left, top, right, bottom)
const QMarginsF kCommercialInsets(15, 10, 12, 10);
// Handed to the base class in the constructor and read back in layoutSubviews as the space between
// the price and the statistics row.
constexpr qreal kCommercialLabelGap = 5;
constexpr qreal kCommercialTitleLineSpacing = 4;
constexpr qreal kCommercialBorder = 0.5;
// How far the badge sticks out to the left of and above the picture. It is smaller than the left
// inset of 15 and the top inset of 10.
constexpr qreal kCommercialBadgeOverhang = 5;
constexpr int kCommercialTitleLines = 2;

// The phases are unsigned to match the quint32 that imageForStatus switches on; the types are
// compared with the signed value as it comes.
enum CommercialProductType : qint32 { RetailProduct = 0, FlashSaleKind = 1, GroupBuyKind = 2 };
enum CommercialPhase : quint32 { NotSet = 0, NotStarted = 1, Running = 2, Ended = 3 };

} // namespace

// The labels are made in the initialiser list, where the base class is already built and
// contentView() can be used, but the members of this class are not all set yet.
CommercialCellView::CommercialCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_soldLabel(newStatisticLabel()), m_commentsCountLabel(newStatisticLabel()),
      m_distanceLabel(newStatisticLabel()), m_statusIndicator(new pf::ImageView(contentView()))
{
    setContentInsets(kCommercialInsets);
    setBetweenTextLabelsGap(kCommercialLabelGap);
    imageView()->setBorderWidth(kCommercialBorder);
    imageView()->setBorderColor(skinColor(SkinPalette::k));
    textLabel()->setFont(pf::Font::system(13));
    textLabel()->setNumberOfLines(kCommercialTitleLines);
    detailTextLabel()->setFont(pf::Font::boldSystem(14));
    detailTextLabel()->setNumberOfLines(1);
}

// Runs while the members are still being initialised, so it may use the base class but must not
// read m_soldLabel or its neighbours.
pf::Label *CommercialCellView::newStatisticLabel()
{
    auto *label = new pf::Label(contentView());
    label->setBackgroundColor(Qt::transparent);
    label->setClipsToBounds(true);
    label->setTextColor(skinColor(SkinPalette::b));
    label->setFont(pf::Font::system(11));
    return label;
}

void CommercialCellView::setImage(const QString &imageId)
{
    // Only a null id selects the default source; an empty id that is not null is passed on as an
    // id.
    showImageSource(imageView(), imageId.isNull() ? JurvanImageSource() : JurvanImageSource(imageId), ImageSide,
                    ImageSide);
}

void CommercialCellView::setTitle(const QString &title)
{
    // Set before the text, so the label's attributes are in place when the next call inherits
    // them.
    textLabel()->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    textLabel()->setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(
        title.isNull() ? QString(QLatin1String("")) : title, [](AttributedText text) {
            // The block gets its own copy of the text, so the changed copy has to be returned to
            // take effect.
            ParagraphStyle style;
            style.lineSpacing = kCommercialTitleLineSpacing;
            text.addAttribute(AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style), 0, text.length());
            return text;
        });
}

void CommercialCellView::setPrice(double price, double originPrice)
{
    detailTextLabel()->setText(
        NSAttributedStringExtensions::attributedStringWithPrice(price, pf::Font::boldSystem(14), originPrice, std::nullopt));
}

void CommercialCellView::setFinishTotal(qint32 finishTotal, qint32 reviewsCount, const QString &distance)
{
    // The counts are written out in full without grouping: 12000 reads "成交 12000".
    m_soldLabel->setText(QStringLiteral("成交 %1").arg(finishTotal));
    m_commentsCountLabel->setText(QStringLiteral("评价数 %1").arg(reviewsCount));
    m_distanceLabel->setText(distance);
}

// The result is a lookup name for imageWithCurrentThemeNamed, so its spelling must stay in step
// with the image resources. A group buy (2) in phase 2 gives "icon_groupProduct_avaliable"; a
// phase of -1 becomes 4294967295 and falls to the default.
QString CommercialCellView::imageForStatus(qint32 status, qint32 productType)
{
    // Compared unsigned, so a negative phase has no badge.
    switch (quint32(status)) {
    case NotSet:
    case NotStarted:
        if (productType == FlashSaleKind)
            return QStringLiteral("icon_flashSaleProduct_notStart");
        return productType == GroupBuyKind ? QStringLiteral("icon_groupProduct_notStart") : QString();
    case Running:
        if (productType == FlashSaleKind)
            return QStringLiteral("icon_flashSaleProduct_avaliable");
        return productType == GroupBuyKind ? QStringLiteral("icon_groupProduct_avaliable") : QString();
    case Ended:
        return QStringLiteral("icon_groupProduct_closed");
    default:
        return {};
    }
}

void CommercialCellView::setStatusIndicatorHidden(bool hidden, qint32 status, qint32 productType, bool soldOut)
{
    m_statusIndicator->setHidden(hidden);
    // A hidden badge keeps its old image, which does no harm because each later showing sets the
    // image anew.
    if (hidden)
        return;
    // Sold out wins over the phase: a sold-out group buy that has ended shows the sold-out badge,
    // not the closed one.
    const QString name = soldOut ? SoldOutImageName : imageForStatus(status, productType);
    m_statusIndicator->setImage(name.isNull() ? pf::Image() : UIImageThemes::imageWithCurrentThemeNamed(name));
}

// The product itself is not stored here; setData is a separate call.
void CommercialCellView::setProduct(const RenderableProduct &product)
{
    const QStringList images = product.renderImages();
    setImage(images.isEmpty() ? QString() : images.first());
    setTitle(product.renderName());
    setPrice(product.renderPrice().toDouble(), product.renderRegularPrice().toDouble());
    setFinishTotal(product.renderFinishTotal(), product.renderReviewCount(),
                   UtilHelper::distanceStringFromNumber(product.renderDistance()));
    const qint32 type = product.renderType();
    if (type == RetailProduct) {
        // Hidden explicitly, because a reused row may still carry the badge of the product before.
        m_statusIndicator->setHidden(true);
    } else if (const auto *offer = dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product)) {
        // The phase and the sold-out flag are read through the time-limited interface, hence the
        // cast.
        setStatusIndicatorHidden(false, offer->renderGroupStatus(), type, offer->isGroupProductSoldOut());
    }
    setNeedsLayout();
}

void CommercialCellView::setDistanceHiddenValue(std::optional<bool> hidden)
{
    // Only visibility changes: layoutSubviews still measures a hidden distance and keeps its
    // third, so the other two statistics stay where they are.
    m_distanceLabel->setHidden(hidden.value_or(false));
}

QSizeF CommercialCellView::sizeThatFits(const QSizeF &) const
{
    // The offered size is ignored. The height is 10 + 75 + 10 = 95, whatever the texts are.
    return QSizeF(fittingWidth(0), contentInsets().top() + ImageSide + contentInsets().bottom());
}

void CommercialCellView::layoutSubviews()
{
    // The base class lays out first, so the frames set below are the ones that remain.
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const qreal column = ImageSide + imageViewRightGap();
    const QRectF text = content.adjusted(column, 0, 0, 0);
    imageView()->setFrame(QRectF(content.topLeft(), QSizeF(ImageSide, ImageSide)));
    m_statusIndicator->setFrame(
        QRectF(content.topLeft() - QPointF(kCommercialBadgeOverhang, kCommercialBadgeOverhang), BadgeSize));

    // The statistics share the bottom row in thirds: left, centred, right.
    const qreal third = PointRounding::nearest(text.width() / 3);
    // All three labels get the height of the tallest one, which keeps them on one line.
    qreal row = 0;
    for (const pf::Label *label : {m_soldLabel, m_commentsCountLabel, m_distanceLabel})
        row = qMax(row, PointRounding::up(label->sizeThatFits(QSizeF()).height()));
    const QRectF bottom(text.left(), text.bottom() - row, text.width(), row);
    // Capping each width at a third keeps a long count from running into its neighbour.
    const auto widthOf = [third](const pf::Label *label) {
        return qMin(PointRounding::up(label->sizeThatFits(QSizeF()).width()), third);
    };
    m_soldLabel->setFrame(QRectF(bottom.left(), bottom.top(), widthOf(m_soldLabel), row));
    // Centred in the middle third: with a text width of 240 and a label 50 wide, it starts at 80 +
    // (80 - 50) / 2 = 95.
    const qreal comments = widthOf(m_commentsCountLabel);
    m_commentsCountLabel->setFrame(
        QRectF(bottom.left() + third + PointRounding::nearest((third - comments) / 2), bottom.top(), comments, row));
    const qreal distance = widthOf(m_distanceLabel);
    m_distanceLabel->setFrame(QRectF(bottom.right() - distance, bottom.top(), distance, row));

    const QSizeF price = detailTextLabel()->sizeThatFits(QSizeF());
    const QRectF upper(text.left(), text.top(), text.width(), text.height() - row);
    const QSizeF priceSize(PointRounding::up(qMin(price.width(), upper.width())), PointRounding::up(price.height()));
    // With a text area 75 high, a statistics row of 14 and a price of 17, the price starts at 75 -
    // 14 - 5 - 17 = 39, which leaves the name 39 points.
    detailTextLabel()->setFrame(
        QRectF(QPointF(upper.left(), bottom.top() - betweenTextLabelsGap() - priceSize.height()), priceSize));
    // The name ends above the price: when its second line does not fit there (tall CJK lines), the
    // first one ends with an ellipsis instead of running into the price.
    const qreal nameRoom = detailTextLabel()->frame().top() - text.top();
    // Set back to two lines before measuring, since an earlier pass may have left the label at
    // one.
    textLabel()->setNumberOfLines(kCommercialTitleLines);
    QSizeF name = PointRounding::up(textLabel()->sizeThatFits(text.size()));
    if (name.height() > nameRoom) {
        textLabel()->setNumberOfLines(1);
        name = PointRounding::up(textLabel()->sizeThatFits(text.size()));
    }
    textLabel()->setFrame(QRectF(text.topLeft(), QSizeF(qMin(name.width(), text.width()), name.height())));
}
