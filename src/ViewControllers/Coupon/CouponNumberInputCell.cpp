/*
 * Lays out a row of three stacked text lines beside an arrow. setCoupon fills the labels and asks
 * for a new layout, and layoutSubviews measures the texts and places each line at the bottom of
 * the one above. The static height() adds up the same line heights and gaps without a cell, so
 * fonts or spacing changed in one must be changed in the other.
 */
#include "ViewControllers/Coupon/CouponNumberInputCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

#include <cmath>

namespace {

constexpr QSizeF kArrowSize(11, 17);
constexpr qreal kArrowRight = 15;
const QColor kFrameColor(220, 220, 220);
constexpr qreal kTitleFontSize = 17;
constexpr qreal kCountFontSize = 14;

// Rounds the label's own size up to whole units so that no glyph is clipped: 33.2 by 16.1 becomes
// 34 by 17.
QRectF fitted(const pf::Label *label, const QPointF &origin)
{
    const QSizeF size = label->sizeThatFits(QSizeF());
    return QRectF(origin, QSizeF(std::ceil(size.width()), std::ceil(size.height())));
}

} // namespace

CouponNumberInputCell::CouponNumberInputCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_titleLabel(new pf::Label(contentView())),
      m_pickedUsersCount(new pf::Label(contentView())),
      m_usedUsersCount(new pf::Label(contentView())),
      m_accessory(new pf::ImageView(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    setBorderWidth(0.5);
    setBorderColor(kFrameColor);
    setBackgroundColor(Qt::white);
    m_accessory->setImage(pf::ImageCatalog::shared().named(QStringLiteral("icon_accessory_disclosure_indicator_dark")));
    m_titleLabel->setFont(pf::Font::system(kTitleFontSize));
    m_titleLabel->setTextColor(skinColor(SkinPalette::a));
    for (pf::Label *count : {m_pickedUsersCount, m_usedUsersCount}) {
        count->setFont(pf::Font::system(kCountFontSize));
        count->setTextColor(skinColor(SkinPalette::b));
    }
}

qreal CouponNumberInputCell::height()
{
    // Each line is rounded up by itself, as in the layout. With line heights of 20.3 and 16.7 this
    // is 21 + 2 * 17 = 55, and the two gaps of 8 make 71.
    const qreal lines = std::ceil(pf::Font::lineHeight(pf::Font::system(kTitleFontSize))) +
                        2 * std::ceil(pf::Font::lineHeight(pf::Font::system(kCountFontSize)));
    return kTitleTop + lines + kTitleTop;
}

void CouponNumberInputCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    // Null is allowed and gives an empty title with both counts at 0, so a reused cell keeps
    // nothing of its former coupon.
    m_coupon = coupon;
    m_titleLabel->setText(coupon ? coupon->title : QString());
    m_pickedUsersCount->setText(QStringLiteral("已领取:%1").arg(coupon ? coupon->picked : 0));
    m_usedUsersCount->setText(QStringLiteral("已使用:%1").arg(coupon ? coupon->used : 0));
    // The frames follow the text sizes, so new texts need a new layout.
    setNeedsLayout();
}

void CouponNumberInputCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QSizeF area = bounds().size();
    // Right-aligned and centred vertically: in a row of 320 by 71 the arrow starts at x = 320 - 15
    // - 11 = 294 and y = (71 - 17) / 2 = 27.
    FeedGeometry::setFrame(m_accessory, QRectF(QPointF(area.width() - kArrowRight - kArrowSize.width(),
                                                       (area.height() - kArrowSize.height()) / 2),
                                               kArrowSize));
    // The title is cut to the width left of the arrow. At 320 it gets 250, so from x = 15 it ends
    // at 265 at most, before the arrow at 294.
    const QSizeF title = NSStringMySizeWithFont::mySizeWithFont(m_titleLabel->text(), m_titleLabel->font(),
                                                                area.width() - kTitleRoom,
                                                                NSStringMySizeWithFont::LineBreakMode::TruncateTail);
    const QRectF titleFrame(kTextLeft, kTitleTop, std::ceil(title.width()), std::ceil(title.height()));
    FeedGeometry::setFrame(m_titleLabel, titleFrame);
    // A QRectF's bottom is its top plus its height, so the lines touch without overlapping: a
    // title 21 high puts this one at 29 and, if it is 17 high, the next at 46.
    const QRectF picked = fitted(m_pickedUsersCount, QPointF(kTextLeft, titleFrame.bottom()));
    FeedGeometry::setFrame(m_pickedUsersCount, picked);
    FeedGeometry::setFrame(m_usedUsersCount, fitted(m_usedUsersCount, QPointF(kTextLeft, picked.bottom())));
}
