#include "App/Bridges/Push/NotificationSoundPlayer.h"

#include "Core/Config/MainBundle.h"
#include "support/WaitUntil.h"
#include "support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The shipped sound is a short PCM wave that Qt Multimedia loads.
TEST(NotificationSoundPlayer, TheShippedSoundIsAWaveTheSoundEffectLoads)
{
    const QString previous = MainBundle::resourceFolder();
    MainBundle::setResourceFolder(testsupport::resourcesFolder());
    const QString path = NotificationSoundPlayer::soundPath();
    MainBundle::setResourceFolder(previous);
    ASSERT_FALSE(path.isNull());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(12);
    EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE"));

    QSoundEffect sound;
    sound.setSource(QUrl::fromLocalFile(path));
    const auto loaded = [&sound] {
        return sound.status() != QSoundEffect::Loading && sound.status() != QSoundEffect::Null;
    };
    EXPECT_TRUE(waitUntil(loaded, 2000));
    EXPECT_EQ(sound.status(), QSoundEffect::Ready);
}

} // namespace
