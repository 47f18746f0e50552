/*
 * Shows one group buy in two steps: setProduct fills the picture, name, price and badge and asks
 * for a layout, and layoutSubviews then places the views by measuring the texts. The price is
 * placed first, up from the bottom edge, because the name gets only the height left above it.
 */
#include "ViewControllers/Commerce/CreatedGroupProductCell.h"

#include "Core/Model/GroupProduct.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "ViewControllers/Shared/ProductParts/CommercialCellView.h"

namespace {

constexpr qreal kCreatedMargin = 10;
constexpr qreal kCreatedTextRightGap = 20;
constexpr qreal kCreatedNameGapAbovePrice = 20;

} // namespace

CreatedGroupProductCell::CreatedGroupProductCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_pictureView(new pf::ImageView(contentView())),
      m_statusIndicator(new pf::ImageView(contentView())), m_nameLabel(new pf::Label(contentView())),
      m_priceLabel(new RLBAttributedLabel(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_pictureView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_pictureView->setClipsToBounds(true);
    m_nameLabel->setTextColor(QColor(128, 128, 128));
    m_nameLabel->setFont(pf::Font::system(13));
    m_nameLabel->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_nameLabel->setNumberOfLines(0);
    m_priceLabel->setNumberOfLines(1);
}

QString CreatedGroupProductCell::badgeImageName(qint32 groupStatus)
{
    return CommercialCellView::imageForStatus(groupStatus, 2);
}

void CreatedGroupProductCell::setProduct(const std::shared_ptr<GroupProduct> &product)
{
    // The comparison is by pointer, so a record edited in place is not redrawn by setting it
    // again.
    if (product == m_product)
        return;
    m_product = product;
    // A null product is drawn from a default-constructed one, so a reused cell drops its former
    // picture and texts.
    const GroupProduct empty;
    const GroupProduct &shown = product ? *product : empty;
    const QStringList images = shown.renderImages();
    showImageSource(m_pictureView, images.isEmpty() ? JurvanImageSource() : JurvanImageSource(images.first()),
                    kPictureSide, kPictureSide);
    m_nameLabel->setText(shown.name);
    setPrice(shown.renderPrice().toDouble(), shown.regularPrice.toDouble());
    const QString badge = badgeImageName(shown.groupStatus);
    // A phase without a badge sets an empty image, which clears the badge of the cell's previous
    // product.
    m_statusIndicator->setImage(badge.isNull() ? pf::Image() : UIImageThemes::imageWithCurrentThemeNamed(badge));
    contentView()->bringSubviewToFront(m_statusIndicator);
    setNeedsLayout();
}

void CreatedGroupProductCell::setPrice(double price, double originPrice)
{
    m_priceLabel->setText(
        NSAttributedStringExtensions::attributedStringWithPrice(price, pf::Font::boldSystem(14), originPrice, std::nullopt));
}

void CreatedGroupProductCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const QRectF picture(kCreatedMargin, kCreatedMargin, kPictureSide, kPictureSide);
    m_pictureView->setFrame(picture);
    m_statusIndicator->setFrame(QRectF(picture.topLeft(), CommercialCellView::BadgeSize));
    const qreal textLeft = picture.right() + kCreatedMargin;
    // With content 320 wide, the picture ends at 100, the text starts at 110 and is 190 wide,
    // ending 20 short of the right edge.
    const qreal textWidth = content.width() - picture.right() - kCreatedMargin - kCreatedTextRightGap;
    const QSizeF fitting = m_priceLabel->sizeThatFits(QSizeF());
    const QSizeF price(PointRounding::up(qMin(fitting.width(), textWidth)), PointRounding::up(fitting.height()));
    m_priceLabel->setFrame(QRectF(QPointF(textLeft, content.bottom() - kCreatedMargin - price.height()), price));
    // The gap is taken from the price's top but the name starts at the margin, so part of it is
    // the top margin. With content 110 high and a price 17 high, the price's top is 83 and the
    // name is offered 63; from 10 it reaches 73, leaving 10 clear.
    const qreal nameHeight = m_priceLabel->frame().top() - kCreatedNameGapAbovePrice;
    const QSizeF name = PointRounding::up(m_nameLabel->sizeThatFits(QSizeF(textWidth, qMax<qreal>(nameHeight, 0))));
    m_nameLabel->setFrame(QRectF(QPointF(textLeft, kCreatedMargin), name));
}
