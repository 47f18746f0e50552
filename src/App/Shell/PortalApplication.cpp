#include "App/Shell/PortalApplication.h"

#include "App/Shell/AppDelegate.h"
#include "App/Shell/ApplicationLifecycle.h"
#include "App/Shell/ApplicationMode.h"
#include "App/Shell/FirstFrameWatch.h"
#include "App/Shell/FirstScreenshot.h"
#include "App/Shell/LaunchTrace.h"
#include "App/Shell/MultiAppDelegate.h"
#include "App/Shell/PortalAppDelegate.h"
#include "App/Shell/ServerHosts.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Core/Config/ConfigDictionary.h"
#include "Core/Config/MainBundle.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/FontDatabaseWarmUp.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Window.h"
#include "PlatformWeb/WebEngineSetup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace {

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Without a display Qt cannot open a window; the app then draws offscreen and says so.
void chooseOffscreenWithoutDisplay(const AppOptions &options)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTextStream(stderr) << "portal-app: no display found; drawing offscreen"
                        << (options.screenshot.isEmpty() ? " (--screenshot FILE shows the first screen)" : "")
                        << Qt::endl;
}

std::unique_ptr<JurvanAppDelegateBase> makeDelegate(ApplicationMode::Kind kind)
{
    switch (kind) {
    case ApplicationMode::Kind::Portal:
        return std::make_unique<PortalAppDelegate>();
    case ApplicationMode::Kind::MultiAppContainer:
        return std::make_unique<MultiAppDelegate>();
    case ApplicationMode::Kind::SingleApp:
        break;
    }
    return std::make_unique<AppDelegate>();
}

} // namespace

int PortalApplication::run(int argc, char **argv)
{
    LaunchTrace::markProcessStart();
    const AppOptions options = AppOptions::parse(argumentsOf(argc, argv));
    if (options.helpRequested) {
        QTextStream(stdout) << AppOptions::helpText();
        return 0;
    }
    if (!options.error.isEmpty()) {
        QTextStream(stderr) << "portal-app: " << options.error << " (--help lists the options)" << Qt::endl;
        return 2;
    }
    chooseOffscreenWithoutDisplay(options);
    pf::WebEngineSetup::prepareProcess();
    QApplication application(argc, argv);
    pf::FontDatabaseWarmUp::start();
    QApplication::setApplicationName(QStringLiteral("portal-app"));
    if (!options.dataRoot.isEmpty())
        pf::AppFolders::setDataRoot(QDir(options.dataRoot).absolutePath());
    if (!prepareResources(options))
        return 2;
    if (!options.server.isEmpty())
        ServerHosts::useServer(options.server);
    if (!options.location.isEmpty())
        pf::UserDefaults::standardUserDefaults().setObject(QFileInfo(options.location).absoluteFilePath(),
                                                           pf::LocationServices::NmeaFileKey);

    std::unique_ptr<JurvanAppDelegateBase> delegate = makeDelegate(ApplicationMode::choose());
    ApplicationLifecycle lifecycle(*delegate);
    if (!options.pushSocket.isEmpty() && !delegate->pushService().listen(options.pushSocket))
        QTextStream(stderr) << "portal-app: cannot listen on the push socket " << options.pushSocket << Qt::endl;
    delegate->didFinishLaunching();
    FirstFrameWatch firstFrame(delegate->window(), [&delegate, &options] {
        delegate->launchTrace().markFirstFrame();
        if (options.launchTrace)
            QTextStream(stdout) << delegate->launchTrace().report() << Qt::flush;
    });
    std::unique_ptr<FirstScreenshot> screenshot;
    if (!options.screenshot.isEmpty())
        screenshot = std::make_unique<FirstScreenshot>(delegate->window(), options.screenshot);
    const int status = QApplication::exec();
    screenshot.reset();
    delegate.reset();
    return status;
}

bool PortalApplication::prepareResources(const AppOptions &options)
{
    QString folder = options.resources;
    if (folder.isEmpty()) {
        folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources"));
#ifdef PORTAL_SOURCE_RESOURCES_DIR
        if (!QFileInfo(folder).isDir())
            folder = QStringLiteral(PORTAL_SOURCE_RESOURCES_DIR);
#endif
    }
    if (!QFileInfo(QDir(folder).filePath(QStringLiteral("WelmAppInfo.plist"))).isFile()) {
        QTextStream(stderr) << "portal-app: no app resources in " << folder << " (give --resources DIR)" << Qt::endl;
        return false;
    }
    MainBundle::setResourceFolder(QDir(folder).absolutePath());
    pf::ImageCatalog::shared().setSearchFolders({QDir(folder).absolutePath()});
    readBundleInfo();
    return true;
}

// The installed application's own values (name, version, identifier), as the phone keeps them.
void PortalApplication::readBundleInfo()
{
    const auto info = ConfigDictionary::readFile(MainBundle::pathForResource(QStringLiteral("Info"), QStringLiteral("plist")));
    if (!info)
        return;
    const ConfigDictionary values(*info);
    for (const QString &key : {MainBundle::DisplayNameKey, MainBundle::NameKey, MainBundle::ShortVersionKey,
                               MainBundle::VersionKey, MainBundle::IdentifierKey}) {
        if (const QString value = values.text(key); !value.isEmpty())
            MainBundle::setInfoValue(key, value);
    }
}
