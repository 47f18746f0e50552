#include "ViewControllers/PersonalDetail/UserVendorTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(UserVendorTableViewCell)

namespace {
constexpr qreal kVendorTextLeft = 54;
constexpr qreal kVendorTextWidth = 93;
constexpr qreal kVendorDetailLeft = kVendorTextLeft + kVendorTextWidth;
constexpr qreal kDetailRightInset = 15;
} // namespace

UserVendorTableViewCell::UserVendorTableViewCell(qint64 style, const QString &reuseIdentifier)
    : UserInfoTableViewCell(style, reuseIdentifier)
{
    imageView()->setHidden(false);
    textLabel()->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c));
    detailTextLabel()->setTextColor(textLabel()->textColor());
    detailTextLabel()->setTextAlignment(pf::TextAlignment::Right);
}

void UserVendorTableViewCell::layoutSubviews()
{
    UserInfoTableViewCell::layoutSubviews();
    imageView()->setFrame(QRectF(15, (contentView()->bounds().height() - kIconSide) / 2, kIconSide, kIconSide));
    placeLabel(textLabel(), kVendorTextLeft, kVendorTextWidth);
    placeLabel(detailTextLabel(), kVendorDetailLeft,
               contentView()->bounds().width() - kVendorDetailLeft - kDetailRightInset);
}
