#include "ViewControllers/PersonalDetail/UserAvatarTableViewCell.h"

#include "UICommon/Tables/TableCellClassRegistry.h"

JURVAN_REGISTER_CELL_CLASS(UserAvatarTableViewCell)

UserAvatarTableViewCell::UserAvatarTableViewCell(qint64 style, const QString &reuseIdentifier)
    : UserInfoTableViewCell(style, reuseIdentifier)
{
    imageView()->setHidden(false);
    imageView()->setCornerRadius(kAvatarSide / 2);
    imageView()->setClipsToBounds(true);
    textLabel()->setHidden(true);
}

void UserAvatarTableViewCell::layoutSubviews()
{
    UserInfoTableViewCell::layoutSubviews();
    imageView()->setFrame(QRectF(15, (contentView()->bounds().height() - kAvatarSide) / 2, kAvatarSide, kAvatarSide));
}
