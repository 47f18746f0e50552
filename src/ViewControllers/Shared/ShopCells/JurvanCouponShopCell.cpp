/*
 * Shows a coupon's shop name and phone number as two prefixed lines in a shop cell of fixed
 * height. setCoupon fills the labels, and layoutSubviews then adjusts the frames the base cell has
 * laid out.
 */
#include "ViewControllers/Shared/ShopCells/JurvanCouponShopCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"

namespace {

constexpr qreal kCouponCardFontSize = 15;

// "店铺: 名字" in one font, the prefix grey and the value dark.
void showCouponCardLine(ColoredPrefixLabel *label, const QString &prefix, const QString &value)
{
    label->setFont(pf::Font::system(kCouponCardFontSize));
    label->setTextColor(skinColor(SkinPalette::a));
    label->setPrefixedText(prefix, skinColor(SkinPalette::b), value);
}

} // namespace

// The requested style is ignored; the base cell is always built as Default1.
JurvanCouponShopCell::JurvanCouponShopCell(quint32 style, QWidget *parent) : JurvanShopCell(Default1, parent)
{
    Q_UNUSED(style);
}

void JurvanCouponShopCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    // Coupons are compared by value, so an equal one in another object changes nothing. A null
    // coupon keeps the present content.
    if (!coupon || (m_coupon && *m_coupon == *coupon))
        return;
    m_coupon = coupon;
    const QString name = coupon->shopName.isEmpty() ? NoValueText : coupon->shopName;
    const QString tel = coupon->shopTel.isEmpty() ? NoValueText : coupon->shopTel;
    showCouponCardLine(textLabel(), QStringLiteral("店铺: "), name);
    showCouponCardLine(detailTextLabel(), QStringLiteral("电话: "), tel);
    // Tests the coupon's number, not the label, which shows NoValueText when there is none.
    setAccessoryType(coupon->shopTel.isEmpty() ? AccessoryNone : AccessoryPhone);
    if (m_shop && m_shop->msg)
        letterButton()->setHidden(false);
    sizeToFit();
}

QSizeF JurvanCouponShopCell::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(JurvanShopCell::sizeThatFits(size).width(), kHeight);
}

void JurvanCouponShopCell::layoutSubviews()
{
    // Has to run first: the shifts below start from the frames it sets.
    JurvanShopCell::layoutSubviews();
    if (!textLabel()->text().isEmpty())
        textLabel()->setFrame(textLabel()->frame().translated(0, 1));
    if (!detailTextLabel()->text().isEmpty()) {
        QRectF detail = detailTextLabel()->frame();
        // For content 60 high and a label 18 high the top is 60 - 18 + 2 = 44.
        detail.moveTop(contentView()->bounds().height() - detail.height() + 2);
        detailTextLabel()->setFrame(detail);
    }
    // Stretches the line over the cell's full width, keeping its height and vertical place.
    const QRectF line = separator()->frame();
    separator()->setFrame(QRectF(0, line.y(), bounds().width(), line.height()));
}
