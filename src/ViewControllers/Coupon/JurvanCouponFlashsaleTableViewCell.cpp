/*
 * Shows one coupon as a table row: a square picture with a badge over its corner, and to the right
 * a title above a claim text. The constructor sets what is the same for all coupons, setCoupon
 * changes what depends on the coupon and asks for layout, and layoutSubviews places the picture
 * and the two texts. The picture and badge have constant frames; the title's width follows the
 * row's width and the claim text hangs from the row's bottom.
 */
#include "ViewControllers/Coupon/JurvanCouponFlashsaleTableViewCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "UICategories/UIImageViewExtensions.h"
#include "ViewControllers/Coupon/CouponCellLooks.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

namespace {

constexpr qreal kPictureSide = 75;
constexpr qreal kTextLeft = 100;
constexpr qreal kTitleTop = 9;
constexpr qreal kTitleMaxHeight = 40;
// The text's left edge less the 15 point margin. In a row 320 wide the title gets 320 - 30 - 85 =
// 205 points, so from x 100 it ends at 305, 15 short of the right edge.
constexpr qreal kTitleWidthCut = 85;
constexpr qreal kStateBottomGap = 10;
const QRectF kPictureFrame(15, 10, kPictureSide, kPictureSide);
// Starts 3 points left of and above the picture's corner, so the badge overlaps it.
const QRectF kIndicatorFrame(12, 7, 60, 56);

} // namespace

JurvanCouponFlashsaleTableViewCell::JurvanCouponFlashsaleTableViewCell(const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_imageView(new pf::ImageView(contentView())),
      m_flashsaleIndicator(new pf::ImageView(contentView())),
      m_titleLabel(new pf::Label(contentView())),
      m_stateLabel(new pf::Label(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    FeedGeometry::setFrame(m_flashsaleIndicator, kIndicatorFrame);
    m_flashsaleIndicator->setContentMode(pf::ImageView::ContentMode::TopLeft);
    m_flashsaleIndicator->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("coupon_flashsale")));

    m_titleLabel->setFont(pf::Font::boldSystem(15));
    m_titleLabel->setTextColor(pf::HexColor::fromRgb(0x434343));
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);

    m_stateLabel->setFont(pf::Font::system(12));
    m_stateLabel->setNumberOfLines(1);
    m_stateLabel->setTextColor(pf::HexColor::fromRgb(0xFF3A2F));
    m_stateLabel->setText(CouponCellLooks::ClaimText);
}

QMarginsF JurvanCouponFlashsaleTableViewCell::defaultContentInset()
{
    return QMarginsF(15, 10, 15, 10);
}

// Neither the coupon nor the width counts, since the title is held to a fixed height and cannot
// push the row taller. The default insets give 10 + 10 + 75 = 95. Other insets change the height
// but do not move the picture, whose frame is constant.
qreal JurvanCouponFlashsaleTableViewCell::heightForCoupon(const std::shared_ptr<JurvanCoupon> &coupon, qreal width,
                                                          const QMarginsF &contentInset)
{
    Q_UNUSED(coupon);
    Q_UNUSED(width);
    return contentInset.top() + contentInset.bottom() + kPictureSide;
}

void JurvanCouponFlashsaleTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    // A null coupon leaves the previous one on show. The comparison is by pointer, so a coupon
    // object altered in place is not shown anew by setting it again.
    if (!coupon || coupon == m_coupon)
        return;
    m_coupon = coupon;
    // Comes before both branches, so a picture view hidden for an earlier coupon does not stay
    // hidden.
    m_imageView->setHidden(false);
    if (coupon->hasImages()) {
        UIImageViewExtensions::setImage(m_imageView, pf::CodingPtr(coupon->images.first()), kPictureSide, kPictureSide,
                                        UIImageThemes::imageWithCurrentThemeNamed(CouponCellLooks::PlaceholderImageName));
    } else {
        CouponCellLooks::showNoPicture(m_imageView);
    }
    CouponCellLooks::showBadge(m_flashsaleIndicator, *coupon);
    m_titleLabel->setText(coupon->title);
    m_stateLabel->setTextColor(CouponCellLooks::claimTextColor(*coupon));
    setNeedsLayout();
}

void JurvanCouponFlashsaleTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    FeedGeometry::setFrame(m_imageView, kPictureFrame);
    const qreal contentWidth = bounds().width() - 30;
    if (!m_titleLabel->text().isEmpty()) {
        // The fitted size is bounded once more, so the title never reaches below 9 + 40 = 49,
        // whatever the label answers.
        const QSizeF fitted = m_titleLabel->sizeThatFits(QSizeF(contentWidth - kTitleWidthCut, kTitleMaxHeight));
        FeedGeometry::setFrame(m_titleLabel, QRectF(QPointF(kTextLeft, kTitleTop),
                                                    fitted.boundedTo(QSizeF(contentWidth - kTitleWidthCut, kTitleMaxHeight))));
    }
    if (!m_stateLabel->text().isEmpty()) {
        const QSizeF fitted = m_stateLabel->sizeThatFits(QSizeF());
        // Measured from the bottom up: in a 95 point row the text ends at 85, level with the
        // picture's lower edge at 10 + 75.
        const qreal bottom = contentView()->bounds().height() - kStateBottomGap;
        FeedGeometry::setFrame(m_stateLabel, QRectF(QPointF(kTextLeft, bottom - fitted.height()), fitted));
    }
}
