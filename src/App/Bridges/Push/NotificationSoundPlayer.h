#pragma once

#include <QString>

#include <memory>

class QSoundEffect;

// The application's notification sound and vibration: the sound resource "notification.wav",
// loaded on first use and kept, and the vibration, which a desktop cannot do (it does nothing).
// Virtual so that a test can listen instead of playing. GUI thread.
class NotificationSoundPlayer
{
public:
    NotificationSoundPlayer();
    virtual ~NotificationSoundPlayer();

    virtual void playNotificationSound();
    virtual void playNotificationShake();

    // The file the sound is played from; null when the resources lack it.
    static QString soundPath();

private:
    std::unique_ptr<QSoundEffect> m_sound;
};
