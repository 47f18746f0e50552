#include "Core/Config/MainBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct BundleState
{
    QMutex mutex;
    QString resourceFolder;
    QHash<QString, QString> info;
};

BundleState &state()
{
    static BundleState shared;
    return shared;
}

QString identifierFromApplication()
{
    const QString domain = QCoreApplication::organizationDomain();
    const QString name = QCoreApplication::applicationName();
    return domain.isEmpty() ? name : domain + QLatin1Char('.') + name;
}

QString valueFromApplication(const QString &key)
{
    if (key == MainBundle::ShortVersionKey || key == MainBundle::VersionKey)
        return QCoreApplication::applicationVersion();
    if (key == MainBundle::DisplayNameKey)
        return QGuiApplication::applicationDisplayName();
    if (key == MainBundle::NameKey)
        return QCoreApplication::applicationName();
    if (key == MainBundle::IdentifierKey)
        return identifierFromApplication();
    return {};
}

} // namespace

QString MainBundle::resourceFolder()
{
    {
        BundleState &shared = state();
        QMutexLocker lock(&shared.mutex);
        if (!shared.resourceFolder.isEmpty())
            return shared.resourceFolder;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources"));
}

void MainBundle::setResourceFolder(const QString &folder)
{
    BundleState &shared = state();
    QMutexLocker lock(&shared.mutex);
    shared.resourceFolder = folder;
}

QString MainBundle::pathForResource(const QString &name, const QString &type)
{
    const QString fileName = type.isEmpty() ? name : name + QLatin1Char('.') + type;
    const QString path = QDir(resourceFolder()).filePath(fileName);
    return QFileInfo(path).isFile() ? path : QString();
}

QString MainBundle::infoValue(const QString &key)
{
    {
        BundleState &shared = state();
        QMutexLocker lock(&shared.mutex);
        const auto found = shared.info.constFind(key);
        if (found != shared.info.constEnd())
            return *found;
    }
    return valueFromApplication(key);
}

void MainBundle::setInfoValue(const QString &key, const QString &value)
{
    BundleState &shared = state();
    QMutexLocker lock(&shared.mutex);
    shared.info.insert(key, value);
}
