/*
 * Fills, measures and lays out one product card: the picture on top, the recommendation block
 * under it, then an optional hairline and grey band. setProduct pushes the product's values into
 * the two content views, and both sizing and layout ask those views for their heights, so a card
 * must hold its product before it is measured. Taps inside the recommendation block come back
 * through the cellView callbacks and are passed to the card's delegate. Row heights are taken from
 * a separate shared card, not from the cards on display.
 */
#include "ViewControllers/CommercialStreet/EssenceBaseViewTableViewCell.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/ProductRecommendInfo.h"
#include "Core/Model/RenderableTimeLimitedBuyingProduct.h"
#include "Core/Model/SimpleShop.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UIUtils/Text/JurvanTextDescriptor.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"
#include "ViewControllers/CommercialStreet/EssenceImageCellView.h"
#include "ViewControllers/CommercialStreet/EssenceProductHelper.h"
#include "ViewControllers/CommercialStreet/EssenceRecommendedCellView.h"

namespace {

const QColor kSeparatorColor(229, 229, 229);
const QColor kFooterColor(246, 244, 244);
constexpr qreal kRecommendFontSize = 12;
// Both are compared with the product's renderType(): 1 shows the countdown, 2 shows the
// group-buying tag, and another value hides both.
constexpr qint32 kFlashSale = 1;
constexpr qint32 kGroupBuy = 2;

} // namespace

// The subviews get the content view as parent and start without a useful frame; layoutSubviews
// gives them their places.
EssenceBaseViewTableViewCell::EssenceBaseViewTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_imageCellView(new EssenceImageCellView(QRectF(), contentView())),
      m_recommendedCellView(new EssenceRecommendedCellView(QRectF(), contentView())),
      m_seperatorLine(new pf::View(contentView())), m_footerView(new pf::View(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_recommendedCellView->setDelegate(this);
    m_seperatorLine->setBackgroundColor(kSeparatorColor);
    m_footerView->setBackgroundColor(kFooterColor);
}

// This shorter form passes true for updateCountdown, so a flash sale starts counting as soon as it
// is set.
void EssenceBaseViewTableViewCell::setProduct(const std::shared_ptr<JurvanProduct> &product, bool remainSecondReset,
                                              bool hideSeperator)
{
    setProduct(product, true, remainSecondReset, hideSeperator);
}

void EssenceBaseViewTableViewCell::setProduct(const std::shared_ptr<JurvanProduct> &product, bool updateCountdown,
                                              bool remainSecondReset, bool hideSeperator)
{
    // Compares the pointers, not the contents: the same object with the same flag returns before
    // anything is refilled, and a running countdown is not restarted.
    if (product == m_product && hideSeperator == m_hideSeperator)
        return;
    m_product = product;
    m_hideSeperator = hideSeperator;
    m_seperatorLine->setHidden(hideSeperator);
    m_footerView->setHidden(hideSeperator);
    // A null product is stored and the line and band are updated, but the content views are left
    // as they are.
    if (!product)
        return;
    const QStringList images = product->renderImages();
    m_imageCellView->setImage(images.isEmpty() ? QString() : images.first());
    m_imageCellView->setPrice(product->renderPrice().toDouble(), product->renderRegularPrice().toDouble());
    m_imageCellView->setGroupBuyingHidden(product->renderType() != kGroupBuy);
    m_imageCellView->setCountHidden(product->renderType() != kFlashSale);
    fillRecommendation(*product);
    // heightWithShowsFullContent passes false here, so measuring a flash sale neither asks for its
    // remaining seconds nor starts its count.
    if (updateCountdown)
        runCountdown(*product, remainSecondReset);
    setNeedsLayout();
}

QString EssenceBaseViewTableViewCell::regionOf(const JurvanProduct &product)
{
    const auto shop = product.renderSimpleShop();
    // One missing part is enough to drop the region: an address with a lat but an empty lng gives
    // a null string, and so does a product without a shop.
    if (!shop || shop->ownerAddress.isEmpty() || shop->lat.isEmpty() || shop->lng.isEmpty())
        return QString();
    return shop->ownerAddress;
}

std::optional<AttributedText> EssenceBaseViewTableViewCell::recommendationText(const JurvanProduct &product)
{
    const auto info = product.renderRecommendInfo();
    if (!info || info->words.isEmpty())
        return std::nullopt;
    return NSAttributedStringExtensions::attributedStringWithDescriptors(
        {JurvanTextDescriptor(RecommendTag, pf::Font::boldSystem(kRecommendFontSize), QColor()),
         JurvanTextDescriptor(info->words, pf::Font::system(kRecommendFontSize), QColor())});
}

// Every setter is called even when the product lacks the value, so a reused card does not keep the
// avatar, region or words of the product before.
void EssenceBaseViewTableViewCell::fillRecommendation(const JurvanProduct &product)
{
    const auto shop = product.renderSimpleShop();
    m_recommendedCellView->setAvatar(shop ? shop->ownerAvatar : QString());
    m_recommendedCellView->setRegionString(regionOf(product));
    m_recommendedCellView->setReviewsCount(product.renderReviewCount());
    m_recommendedCellView->setTitle(product.renderName());
    m_recommendedCellView->setAttributedContent(recommendationText(product));
}

void EssenceBaseViewTableViewCell::runCountdown(const JurvanProduct &product, bool reset)
{
    // Both tests are needed: the type decides that the count is visible, and the cast gives access
    // to the group status and its seconds. A product that fails either gets no count started.
    const auto *sale = dynamic_cast<const RenderableTimeLimitedBuyingProduct *>(&product);
    if (product.renderType() != kFlashSale || !sale)
        return;
    const qint32 status = sale->renderGroupStatus();
    m_imageCellView->setCountTitle(EssenceProductHelper::timeIntervalViewTitleOfStatus(status));
    m_imageCellView->setCountBackgroundColor(EssenceProductHelper::timeIntervalViewBackgroundColorOfStatus(status));
    // The title, colour and seconds all come from the same status and are set before counting
    // starts. The product id goes to the helper together with the seconds.
    m_imageCellView->setCountTimeInterval(
        EssenceProductHelper::remainSeconds(product.renderProductId(), sale->properRemainSecondsOfGroupStatus(), reset));
    m_imageCellView->startCounting();
}

bool EssenceBaseViewTableViewCell::showsFullContent() const
{
    return m_recommendedCellView->showsFullContent();
}

void EssenceBaseViewTableViewCell::setShowsFullContent(bool shows)
{
    m_recommendedCellView->setShowsFullContent(shows);
    // Expanding changes the block's height, so the band below has to move; the table's row height
    // is a separate matter and comes from heightWithShowsFullContent with the same flag.
    setNeedsLayout();
}

// One call marks the card and both content views, so setProduct and setShowsFullContent need not
// mark them one by one.
void EssenceBaseViewTableViewCell::setNeedsLayout()
{
    pf::TableViewCell::setNeedsLayout();
    m_imageCellView->setNeedsLayout();
    m_recommendedCellView->setNeedsLayout();
}

qreal EssenceBaseViewTableViewCell::heightWithShowsFullContent(bool showsFullContent,
                                                              const std::shared_ptr<JurvanProduct> &product,
                                                              bool hideSeperator)
{
    // Created on the first call and then reused for each later one. Being a widget with shared
    // state, it belongs to the GUI thread. Product, separator and expansion are set again on each
    // call, so the row measured before leaves no trace in the height.
    static EssenceBaseViewTableViewCell *measuring = new EssenceBaseViewTableViewCell(QStringLiteral("Internal"));
    measuring->setProduct(product, false, false, hideSeperator);
    measuring->setShowsFullContent(showsFullContent);
    return measuring->sizeThatFits(QSizeF()).height();
}

QSizeF EssenceBaseViewTableViewCell::sizeThatFits(const QSizeF &size) const
{
    // A default QSizeF has a width of -1, so the measuring call above falls back to the screen's
    // width.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    // The hairline and band add 0.5 + 9.5 = 10: a picture 180 high over a block of 90 gives 280,
    // or 270 when they are hidden.
    const qreal height = m_imageCellView->sizeThatFits(QSizeF(width, 0)).height() +
                         m_recommendedCellView->sizeThatFits(QSizeF(width, 0)).height() +
                         (m_hideSeperator ? 0 : kSeparatorHeight + kFooterHeight);
    return QSizeF(width, height);
}

// Asks the same child sizes as sizeThatFits, so the pieces fill the measured height exactly when
// the width is the same. With a picture of 180 and a block of 90, the hairline sits at 270 and the
// band runs from 270.5 to 280.
void EssenceBaseViewTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const qreal width = contentView()->bounds().width();
    const QSizeF picture = m_imageCellView->sizeThatFits(QSizeF(width, 0));
    m_imageCellView->setFrame(QRectF(QPointF(0, 0), picture));
    const QSizeF block = m_recommendedCellView->sizeThatFits(QSizeF(width, 0));
    m_recommendedCellView->setFrame(QRectF(QPointF(0, picture.height()), block));
    m_seperatorLine->setFrame(QRectF(0, picture.height() + block.height(), width, kSeparatorHeight));
    m_footerView->setFrame(QRectF(0, m_seperatorLine->frame().bottom(), width, kFooterHeight));
}

// The card passes itself on, not the inner view, so the receiver can read product() from it.
// Without a delegate the tap is dropped; the three callbacks below work the same way.
void EssenceBaseViewTableViewCell::cellViewDidClickAvatar(EssenceRecommendedCellView *)
{
    if (auto *cellDelegate = m_delegate.get())
        cellDelegate->cellDidClickAvatar(this);
}

void EssenceBaseViewTableViewCell::cellViewDidClickCommentButton(EssenceRecommendedCellView *)
{
    if (auto *cellDelegate = m_delegate.get())
        cellDelegate->cellDidClickCommentButton(this);
}

void EssenceBaseViewTableViewCell::cellViewDidClickExpandButton(EssenceRecommendedCellView *)
{
    if (auto *cellDelegate = m_delegate.get())
        cellDelegate->cellDidClickExpandButton(this);
}

void EssenceBaseViewTableViewCell::cellViewDidClickRegionArea(EssenceRecommendedCellView *)
{
    if (auto *cellDelegate = m_delegate.get())
        cellDelegate->cellDidClickRegionArea(this);
}
