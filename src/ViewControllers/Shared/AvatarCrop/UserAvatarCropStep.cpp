#include "ViewControllers/Shared/AvatarCrop/UserAvatarCropStep.h"

#include "Platform/ImagePicker/ImagePickerController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"

#include <QVariant>

#include <algorithm>

bool UserAvatarCropStep::push(pf::ImagePickerController *picker, const QImage &picture, QObject *delegate)
{
    auto crop = ScreenByName::make(UserAvatarSettingViewControllerDelegate::ClassName);
    if (!crop || !picker)
        return false;
    ScreenByName::set(crop.get(), "image", picture);
    ScreenByName::set(crop.get(), "delegate", QVariant::fromValue(delegate));
    picker->pushViewController(crop.release(), true);
    return true;
}

QImage UserAvatarCropStep::centreSquare(const QImage &picture)
{
    const int side = std::min(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}
