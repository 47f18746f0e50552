#pragma once

#include <QImage>

#include <functional>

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
    // The same for a caller that only wants the square: `take` hears it while the crop screen lives.
    static bool push(pf::ImagePickerController *picker, const QImage &picture,
                     std::function<void(const QImage &square)> take);
    static QImage centreSquare(const QImage &picture);
};
