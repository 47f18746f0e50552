/*
 * Fills a coupon row and places its parts by frame arithmetic. setCoupon stores the coupon, writes
 * both labels and asks for a layout; layoutSubviews then measures the labels and sets them at the
 * top and bottom of a box inside the background. showStateInPlaceOfDates reads the stored coupon,
 * so a subclass calls it after setCoupon.
 */
#include "ViewControllers/Coupon/CouponNumberSortedTableViewCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ColoredLineText.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

#include <QtMath>

namespace {

constexpr int kTitleLines = 2;

// Rounds up so that a measured 100.2 by 20.3 becomes 101 by 21; a frame cut down to whole points
// could clip the text.
QSizeF ceiled(const QSizeF &size)
{
    return QSizeF(qCeil(size.width()), qCeil(size.height()));
}

} // namespace

CouponNumberSortedTableViewCell::CouponNumberSortedTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_couponBackgroundImageView(new pf::ImageView(contentView())),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new RLBAttributedLabel(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    // The caps keep the left and right 10.5 points at their own width while the middle stretches
    // with the row.
    m_couponBackgroundImageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(BackgroundImageName)
                                              .resizableWithCapInsets(QMarginsF(kBackgroundCap, 0, kBackgroundCap, 0)));
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::boldSystem(17));
    m_textLabel->setNumberOfLines(kTitleLines);
    m_detailTextLabel->setFont(pf::Font::system(13));
    m_detailTextLabel->setNumberOfLines(1);
}

void CouponNumberSortedTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    // The pointer test also covers two nulls. The value test runs only when both are set, so no
    // null is dereferenced.
    if (coupon == m_coupon || (coupon && m_coupon && *coupon == *m_coupon))
        return;
    m_coupon = coupon;
    m_textLabel->setText(coupon ? coupon->title : QString());
    m_detailTextLabel->setAttributedText(coupon ? ColoredLineText::attributedText(coupon->dateAttributedString())
                                                : AttributedText());
    setNeedsLayout();
}

void CouponNumberSortedTableViewCell::showStateInPlaceOfDates(const QString &caption)
{
    // With no coupon, or a status that has no words, the line is the caption alone.
    const auto words = m_coupon ? JurvanCoupon::attributedStringOfUserStatus(m_coupon->status) : std::nullopt;
    m_detailTextLabel->setText(caption + (words ? words->text : QString()));
    setNeedsLayout();
}

void CouponNumberSortedTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    // In a content view of 375 by 76 the background starts at x 15 and is 345 wide; the text box
    // inside it starts at 32, 9 and measures 311 by 58.
    const QRectF background = contentView()->bounds().adjusted(kBackgroundInset, 0, -kBackgroundInset, 0);
    FeedGeometry::setFrame(m_couponBackgroundImageView, background);
    const QRectF box = background.adjusted(kTextInsetX, kTextInsetY, -kTextInsetX, -kTextInsetY);
    QSizeF title = ceiled(m_textLabel->sizeThatFits(QSizeF(box.width(), box.height())));
    // Rounding up can pass the box: 311.2 becomes 312 in a box 311.5 wide, and is cut back to
    // 311.5.
    title.setWidth(qMin(title.width(), box.width()));
    FeedGeometry::setFrame(m_textLabel, QRectF(box.topLeft(), title));
    QSizeF detail = ceiled(m_detailTextLabel->sizeThatFits(QSizeF(box.width(), box.height())));
    detail.setWidth(qMin(detail.width(), box.width()));
    FeedGeometry::setFrame(m_detailTextLabel, QRectF(QPointF(box.left(), box.bottom() - detail.height()), detail));
}
