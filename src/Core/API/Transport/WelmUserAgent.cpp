#include "Core/API/Transport/WelmUserAgent.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QCoreApplication>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <sys/utsname.h>
#endif

namespace {

// The hardware name the kernel reports (uname's machine field).
QString machineName()
{
#ifdef Q_OS_UNIX
    utsname names{};
    if (uname(&names) == 0)
        return QString::fromUtf8(names.machine);
#endif
    return QSysInfo::currentCpuArchitecture();
}

QString computedText()
{
    // The application has one version; it stands for both the release and the build number.
    const QString version = QCoreApplication::applicationVersion();
    return WelmUserAgent::compose(QCoreApplication::applicationName(), version, version, machineName(),
                                  QSysInfo::productType(), QSysInfo::productVersion(), QSysInfo::machineHostName());
}

} // namespace

QString WelmUserAgent::text()
{
    static const QString userAgent = computedText();
    return userAgent;
}

QString WelmUserAgent::compose(const QString &bundleName, const QString &shortVersion, const QString &bundleVersion,
                               const QString &machine, const QString &systemName, const QString &systemVersion,
                               const QString &deviceName)
{
    return QStringLiteral("%1 %2 %3 (%4; %5 %6) Dn/%7")
        .arg(bundleName, QStringLiteral("iPhone"), QStringLiteral("%1 (%2)").arg(shortVersion, bundleVersion),
             machine, systemName, systemVersion, JurvanAPIUtil::encodeUrl(deviceName));
}
