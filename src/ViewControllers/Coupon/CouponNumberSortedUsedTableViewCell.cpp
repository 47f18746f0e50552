/*
 * Shows a used number's state where the base puts the dates, recolouring that one line and leaving
 * the title as the base made it.
 */
#include "ViewControllers/Coupon/CouponNumberSortedUsedTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

CouponNumberSortedUsedTableViewCell::CouponNumberSortedUsedTableViewCell(const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : CouponNumberSortedTableViewCell(reuseIdentifier, parent)
{
    detailTextLabel()->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
}

void CouponNumberSortedUsedTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    CouponNumberSortedTableViewCell::setCoupon(coupon);
    // Comes after the base call, which stores the coupon read here and would otherwise put the
    // dates over this text.
    showStateInPlaceOfDates(StateCaption);
}
