#include "VoiceTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/WelmFileDownloadOperation.h"
#include "Core/Config/MainBundle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/Device/NullAudioOutput.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/ResourceFolder.h"

#include <QFile>

namespace voicetest {

VoiceTest::VoiceTest()
    : m_previousImageFolders(pf::ImageCatalog::shared().searchFolders()), m_previousResources(MainBundle::resourceFolder())
{
    MainBundle::setResourceFolder(testsupport::resourcesFolder());
    WelmClientContext::install(std::make_shared<AppContext>());
    JurvanHttpClient::setAPIHost(m_server.host());
    pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
    JurvanSDSkinManager::sharedInstance().setTheme(QString()); // the default theme's colours
    pf::AudioSession::sharedInstance().setOutputFactory([] { return std::make_unique<pf::NullAudioOutput>(); });
    m_root = new pf::View(pf::Screen::main().bounds(), &m_window);
    m_root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("l")));
    uitest::show(m_window);
}

VoiceTest::~VoiceTest()
{
    pf::AudioSession &session = pf::AudioSession::sharedInstance();
    session.setOutputFactory({});
    session.setInputFactory({});
    session.setRecordPermission(nullptr);
    pf::ImageCatalog::shared().setSearchFolders(m_previousImageFolders);
    MainBundle::setResourceFolder(m_previousResources);
    JurvanHttpClient::sharedClient().clearConnectionCache();
    WelmFileDownloadOperation::clearConnectionCache();
    WelmClientContext::install(nullptr);
}

QString VoiceTest::clipPath(const QString &clipId)
{
    return JurvanSDLibraryAudio::audioFileURLForID(clipId).toLocalFile();
}

void VoiceTest::placeClip(const QString &clipId, const QString &sampleFile)
{
    const QString target = clipPath(clipId);
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(LocalServer::bundledData() + QStringLiteral("/voice/") + sampleFile, target));
}

int VoiceTest::downloadsOf(const QString &clipId)
{
    int count = 0;
    for (const sample::RecordedRequest &request : m_server.requests().to(QStringLiteral("/api/audio")))
        count += request.param(QStringLiteral("audioId")) == clipId ? 1 : 0;
    return count;
}

} // namespace voicetest
