/*
 * Restyles the shared coupon row for expired numbers: the constructor greys both labels, and
 * setCoupon lets the base fill the row before overwriting its date line.
 */
#include "ViewControllers/Coupon/CouponNumberSortedOutdatedTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

CouponNumberSortedOutdatedTableViewCell::CouponNumberSortedOutdatedTableViewCell(const QString &reuseIdentifier,
                                                                                 QWidget *parent)
    : CouponNumberSortedTableViewCell(reuseIdentifier, parent)
{
    const QColor grey = JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c);
    textLabel()->setTextColor(grey);
    detailTextLabel()->setTextColor(grey);
}

void CouponNumberSortedOutdatedTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    CouponNumberSortedTableViewCell::setCoupon(coupon);
    // Must follow the base call, which stores the coupon whose status is read here and writes the
    // dates into the same label.
    showStateInPlaceOfDates(ValidityCaption);
}
