#pragma once

#include <QImage>

class QObject;

namespace pf {
class ImagePickerController;
} // namespace pf

// The crop step of an avatar change: the crop screen ("UserAvatarSettingViewController", made by
// class name) is pushed on the image picker's own stack with the picked picture, and reports the
// square to the delegate (a QObject implementing UserAvatarSettingViewControllerDelegate). While
// no crop screen is registered, the middle square of the picture is the avatar.
class UserAvatarCropStep
{
public:
    UserAvatarCropStep() = delete;

    // False when there is no crop screen: the caller takes centreSquare of the picture.
    static bool push(pf::ImagePickerController *picker, const QImage &picture, QObject *delegate);
    static QImage centreSquare(const QImage &picture);
};
