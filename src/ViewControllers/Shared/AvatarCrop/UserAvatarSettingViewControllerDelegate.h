#pragma once

#include <QImage>
#include <QString>

class QObject;

// What the avatar crop screen ("UserAvatarSettingViewController", made by class name) tells the
// screen that gave it a picture. The opener sets the screen's Qt properties "image" (QImage) and
// "delegate" (a QObject that implements this).
class UserAvatarSettingViewControllerDelegate
{
public:
    static inline const QString ClassName = QStringLiteral("UserAvatarSettingViewController");

    virtual ~UserAvatarSettingViewControllerDelegate() = default;
    virtual void userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *controller, const QImage &avatar) = 0;
};
