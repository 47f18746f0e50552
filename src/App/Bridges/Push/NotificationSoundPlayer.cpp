#include "App/Bridges/Push/NotificationSoundPlayer.h"

#include "App/Bridges/BridgeLog.h"
#include "Core/Config/MainBundle.h"

#include <QSoundEffect>
#include <QUrl>

NotificationSoundPlayer::NotificationSoundPlayer() = default;

NotificationSoundPlayer::~NotificationSoundPlayer() = default;

QString NotificationSoundPlayer::soundPath()
{
    return MainBundle::pathForResource(QStringLiteral("notification"), QStringLiteral("wav"));
}

void NotificationSoundPlayer::playNotificationSound()
{
    if (!m_sound) {
        const QString path = soundPath();
        if (path.isNull()) {
            qCWarning(lcBridges) << "no notification sound among the resources";
            return;
        }
        m_sound = std::make_unique<QSoundEffect>();
        m_sound->setSource(QUrl::fromLocalFile(path));
    }
    m_sound->play();
}

// A desktop has no vibration motor.
void NotificationSoundPlayer::playNotificationShake()
{ }
