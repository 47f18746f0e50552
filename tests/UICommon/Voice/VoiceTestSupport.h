#pragma once

#include "Core/API/Transport/WelmClientContext.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "support/AudioSamples.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace voicetest {

// An application with an id and nobody signed in: enough for the voice folder and the clip
// downloads.
class AppContext : public WelmClientContext
{
public:
    QString appId() const override { return QStringLiteral("9001"); }
    QString userToken() const override { return {}; }
    QString portalId() const override { return {}; }
    QString buildDate() const override { return {}; }
    int loginType() const override { return 0; }
    QString loggedInUserId() const override { return {}; }
    bool isVipNow() const override { return false; }
    void switchVipOff() override {}
};

// The voice widgets' world: a fresh data root, the facade talking to a local sample server, our
// resources with the default theme, a phone window on screen, an output that keeps time without a device, and the run
// loop's timers on manual time.
class VoiceTest : public ::testing::Test
{
protected:
    VoiceTest();
    ~VoiceTest() override;

    pf::View *screen() const { return m_root; }
    // Puts a sample portal clip ("yunxi.caf" or "yunxi.mp3") on the device as the clip `clipId`.
    void placeClip(const QString &clipId, const QString &sampleFile);
    // The voice folder's file of the clip (which may not exist).
    static QString clipPath(const QString &clipId);
    int downloadsOf(const QString &clipId);

    TempDataRoot m_dataRoot;
    LocalServer m_server;
    pf::Window m_window;
    pf::View *m_root;
    ManualTime m_time;

private:
    QStringList m_previousImageFolders;
    QString m_previousResources;
};

} // namespace voicetest
