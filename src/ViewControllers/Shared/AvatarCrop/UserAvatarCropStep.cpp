/*
 * Makes the crop screen by name, hands it the picture and a delegate, and pushes it on the picker.
 * Both push variants share pushCrop and differ only in the delegate: one passes the caller's
 * object, the other wraps a function in a CropAnswer. centreSquare needs no screen.
 */
#include "ViewControllers/Shared/AvatarCrop/UserAvatarCropStep.h"

#include "Platform/ImagePicker/ImagePickerController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"

#include <QObject>
#include <QVariant>

#include <algorithm>

namespace {

// Lives as long as the crop screen it answers, which holds it as its delegate.
class CropAnswer : public QObject, public UserAvatarSettingViewControllerDelegate
{
public:
    CropAnswer(std::function<void(const QImage &)> take, QObject *screen) : QObject(screen), m_take(std::move(take)) {}

    void userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *, const QImage &avatar) override
    {
        // Confirming does not close the crop screen, so another tap on Done calls the function
        // again.
        m_take(avatar);
    }

private:
    std::function<void(const QImage &)> m_take;
};

// The delegate comes from a function because a CropAnswer needs the finished screen as its parent.
// On failure that function is not called, so the caller's callback is not consumed.
bool pushCrop(pf::ImagePickerController *picker, const QImage &picture,
              const std::function<QObject *(pf::ViewController *crop)> &delegateOf)
{
    auto crop = ScreenByName::make(UserAvatarSettingViewControllerDelegate::ClassName);
    if (!crop || !picker)
        return false;
    ScreenByName::set(crop.get(), "image", picture);
    ScreenByName::set(crop.get(), "delegate", QVariant::fromValue(delegateOf(crop.get())));
    // Picture and delegate are set before this line, which gives up ownership of the screen.
    picker->pushViewController(crop.release(), true);
    return true;
}

} // namespace

bool UserAvatarCropStep::push(pf::ImagePickerController *picker, const QImage &picture, QObject *delegate)
{
    return pushCrop(picker, picture, [delegate](pf::ViewController *) { return delegate; });
}

bool UserAvatarCropStep::push(pf::ImagePickerController *picker, const QImage &picture,
                              std::function<void(const QImage &square)> take)
{
    // Capturing by reference works because pushCrop calls this at most once and before push
    // returns.
    return pushCrop(picker, picture,
                    [&take](pf::ViewController *crop) -> QObject * { return new CropAnswer(std::move(take), crop); });
}

QImage UserAvatarCropStep::centreSquare(const QImage &picture)
{
    // An 800 x 600 picture gives the 600 x 600 pixels from (100, 0); an odd remainder rounds
    // towards the left or top. The result keeps the picture's resolution and is not scaled to the
    // avatar size.
    const int side = std::min(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}
