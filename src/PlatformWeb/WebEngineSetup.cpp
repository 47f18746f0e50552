#include "PlatformWeb/WebEngineSetup.h"

#include "PlatformWeb/WebResources.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <unistd.h>

namespace pf {

namespace {

void addChromiumFlags(const QList<QByteArray> &flags)
{
    QByteArray line = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QList<QByteArray> present = line.split(' ');
    for (const QByteArray &flag : flags) {
        if (present.contains(flag))
            continue;
        if (!line.isEmpty())
            line += ' ';
        line += flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", line);
}

} // namespace

void WebEngineSetup::prepareProcess()
{
    Q_ASSERT_X(!QCoreApplication::instance(), "WebEngineSetup::prepareProcess",
               "call it before the application object exists");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    WebResources::registerScheme();
    addChromiumFlags({"--disable-gpu", "--disable-background-networking"});
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace pf
