/*
 * Fills one coupon row from a JurvanCoupon and places its parts by arithmetic. setCoupon stores
 * the coupon, writes the texts, picture, badge and claim colour from it and asks for a layout;
 * layoutSubviews then computes the frames from the content view's width and the labels' measured
 * heights. The constraint methods keep a flag and a counter, and a pending update ends in the same
 * layout request. Fonts and fixed colours are set once in the constructor, so filling a reused row
 * touches just what depends on the coupon.
 */
#include "ViewControllers/Coupon/CouponFeedListTableViewCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/Images/RemoteImageSlot.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Coupon/CouponCellLooks.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

namespace {

constexpr qreal kPictureLeft = 15;
constexpr qreal kPictureTop = 10;
constexpr qreal kPictureSide = 75;
constexpr qreal kRequestedSide = 60;
constexpr qreal kGap = 10;
constexpr qreal kTitleTop = 6;
const QRectF kBadgeFrame(12, 7, 50, 46);

} // namespace

CouponFeedListTableViewCell::CouponFeedListTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_couponImageView(new pf::ImageView(contentView())),
      m_flashSaleIcon(new pf::ImageView(contentView())),
      m_textContainer(new pf::View(contentView())),
      m_shopNameLabel(new pf::Label(m_textContainer)),
      m_couponTitleLabel(new RLBAttributedLabel(m_textContainer)),
      m_smallTitleLabel(new pf::Label(m_textContainer))
{
    setSelectionStyle(SelectionStyle::None);
    m_couponImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_couponImageView->setClipsToBounds(true);
    m_couponImageView->setBackgroundColor(pf::HexColor::fromRgb(0xFAFAFA));
    FeedGeometry::setFrame(m_flashSaleIcon, kBadgeFrame);
    m_flashSaleIcon->setHidden(true);

    m_shopNameLabel->setFont(pf::Font::system(14));
    m_shopNameLabel->setTextColor(pf::HexColor::fromRgb(0x808080));
    m_shopNameLabel->setNumberOfLines(1);

    m_couponTitleLabel->setFont(pf::Font::system(15));
    m_couponTitleLabel->setTextColor(pf::HexColor::fromRgb(0x313131));
    m_couponTitleLabel->setLineSpacing(0);
    m_couponTitleLabel->setNumberOfLines(2);
    m_couponTitleLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);

    m_smallTitleLabel->setFont(pf::Font::system(12));
    m_smallTitleLabel->setNumberOfLines(1);
    m_smallTitleLabel->setText(CouponCellLooks::ClaimText);
}

void CouponFeedListTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    // A null coupon leaves the row showing what it showed before. The comparison is by pointer, so
    // a table reload that hands the same object back does not load its picture again.
    if (!coupon || coupon == m_coupon)
        return;
    // Stored first, because showPicture reads m_coupon rather than taking a parameter.
    m_coupon = coupon;
    m_shopNameLabel->setText(coupon->shopName);
    showPicture();
    CouponCellLooks::showBadge(m_flashSaleIcon, *coupon);
    m_couponTitleLabel->setText(coupon->title);
    m_smallTitleLabel->setTextColor(CouponCellLooks::claimTextColor(*coupon));
    setNeedsLayout();
}

void CouponFeedListTableViewCell::showPicture()
{
    // Guards images.first() below, which must not be called on an empty list.
    if (!m_coupon->hasImages()) {
        CouponCellLooks::showNoPicture(m_couponImageView);
        return;
    }
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(m_coupon->images.first()->imageId,
                                                 QSizeF(kRequestedSide, kRequestedSide));
    request.placeholder = UIImageThemes::imageWithCurrentThemeNamed(CouponCellLooks::PlaceholderImageName);
    request.displaySize = QSizeF(kPictureSide, kPictureSide);
    request.options = pf::ImageLoader::Option::RetryFailed;
    m_couponImageView->loadImage(request);
}

void CouponFeedListTableViewCell::setNeedsUpdateConstraints()
{
    m_needsConstraintUpdate = true;
}

void CouponFeedListTableViewCell::updateConstraintsIfNeeded()
{
    // Without a preceding setNeedsUpdateConstraints this does nothing, so repeated calls neither
    // raise the counter nor ask for another layout.
    if (!m_needsConstraintUpdate)
        return;
    m_needsConstraintUpdate = false;
    ++m_constraintUpdates;
    setNeedsLayout();
}

void CouponFeedListTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const QRectF picture(kPictureLeft, kPictureTop, kPictureSide, kPictureSide);
    FeedGeometry::setFrame(m_couponImageView, picture);
    const qreal x = picture.right() + kGap;
    // The picture's right edge is 15 + 75 = 90, so the text starts at 100; a content width of 320
    // leaves 320 - 100 - 10 = 210. Content narrower than 110 gives width 0, not a negative one.
    const qreal width = qMax<qreal>(0, content.width() - x - kGap);
    FeedGeometry::setFrame(m_textContainer, QRectF(x, picture.y(), width, picture.height()));

    const qreal nameHeight = m_shopNameLabel->sizeThatFits(QSizeF(width, 0)).height();
    FeedGeometry::setFrame(m_shopNameLabel, QRectF(0, 0, width, nameHeight));
    const qreal claimHeight = m_smallTitleLabel->sizeThatFits(QSizeF(width, 0)).height();
    const qreal claimTop = picture.height() - claimHeight;
    FeedGeometry::setFrame(m_smallTitleLabel, QRectF(0, claimTop, width, claimHeight));
    // The title takes its two lines where the fonts leave room above "免费领取", else fewer.
    const qreal titleTop = nameHeight + kTitleTop;
    const qreal titleHeight = m_couponTitleLabel->sizeThatFits(QSizeF(width, qMax<qreal>(0, claimTop - titleTop))).height();
    // The measured height is capped at the same room, so a label answering 40 for a room of 37 is
    // cut to 37 and cannot cover the claim line.
    FeedGeometry::setFrame(m_couponTitleLabel, QRectF(0, titleTop, width, qMin(titleHeight, qMax<qreal>(0, claimTop - titleTop))));
}
