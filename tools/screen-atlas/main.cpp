// screen-atlas [folder]: draws every registered screen's main states against the sample portal,
// served in-process on loopback, into the folder (./screen-atlas by default) with an index.html
// to look at them. Nothing the screens write lands outside a temporary data root.
#include "AtlasStates.h"
#include "ScreenAtlas.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/MainBundle.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "PlatformWeb/WebEngineSetup.h"
#include "sample/SampleServer.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// App "12" of the sample portal, its pictures and pages on the local server, the grey theme.
void configure(const sample::SampleServer &server, const QString &cacheFolder)
{
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(server.host());
    WelmAppHostInfo::info().setMainHost(server.host());
    WelmAppHostInfo::info().setImageHost(server.host());
    ContentHost::setName(server.host());
    MainBundle::setResourceFolder(QStringLiteral(PORTAL_RESOURCES_DIR));
    pf::ImageCatalog::shared().setSearchFolders({QStringLiteral(PORTAL_RESOURCES_DIR)});
    JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    pf::ImageLoader::Settings settings;
    settings.cacheFolder = cacheFolder;
    pf::ImageLoader::setShared(new pf::ImageLoader(settings, qApp));
}

// The states the table names, then every other registered screen as it opens.
QList<AtlasState> everyState(const QString &serverBase)
{
    QList<AtlasState> states = atlasStates(serverBase);
    for (const QString &className : ViewControllerRegistry::classNames()) {
        const bool named = std::any_of(states.cbegin(), states.cend(),
                                       [&className](const AtlasState &state) { return state.request.className == className; });
        if (named)
            continue;
        ScreenRequest plain;
        plain.className = className;
        states.append({className, QStringLiteral("As it opens"), plain, {}, {}});
    }
    return states;
}

} // namespace

int main(int argc, char **argv)
{
    pf::WebEngineSetup::prepareProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screen-atlas")).absolutePath();
    QTemporaryDir dataRoot;
    pf::AppFolders::setDataRoot(dataRoot.path());

    sample::SampleServer server(QStringLiteral(SAMPLE_SERVER_DATA_DIR));
    QString error;
    if (!server.start(0, &error)) {
        std::fprintf(stderr, "screen-atlas: the sample server did not start: %s\n", qPrintable(error));
        return 1;
    }
    configure(server, QDir(dataRoot.path()).filePath(QStringLiteral("images")));

    ScreenAtlas atlas(folder);
    int failed = 0;
    for (const AtlasState &state : everyState(QStringLiteral("http://") + server.host())) {
        const bool drawn = atlas.render(state);
        failed += drawn ? 0 : 1;
        std::printf("screen-atlas: %s %s\n", drawn ? "drew" : "could not draw", qPrintable(state.name));
    }
    JurvanHttpClient::sharedClient().clearConnectionCache();
    if (!atlas.writeIndex()) {
        std::fprintf(stderr, "screen-atlas: could not write the index in %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("screen-atlas: %s\n", qPrintable(QDir(folder).filePath(QStringLiteral("index.html"))));
    return failed == 0 ? 0 : 1;
}
