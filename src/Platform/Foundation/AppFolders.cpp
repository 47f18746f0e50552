#include "Platform/Foundation/AppFolders.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace pf {

namespace {

QMutex rootMutex;
QString rootPath;

QString folderUnderRoot(const QString &relative)
{
    const QString path = QDir(AppFolders::dataRoot()).filePath(relative);
    QDir().mkpath(path);
    return path;
}

} // namespace

void AppFolders::setDataRoot(const QString &path)
{
    QMutexLocker locker(&rootMutex);
    rootPath = QDir(path).absolutePath();
}

QString AppFolders::dataRoot()
{
    QMutexLocker locker(&rootMutex);
    if (rootPath.isEmpty())
        rootPath = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return rootPath;
}

QString AppFolders::documentsPath()
{
    return folderUnderRoot(QStringLiteral("Documents"));
}

QString AppFolders::libraryPath()
{
    return folderUnderRoot(QStringLiteral("Library"));
}

QString AppFolders::cachesPath()
{
    return folderUnderRoot(QStringLiteral("Library/Caches"));
}

QString AppFolders::preferencesPath()
{
    return folderUnderRoot(QStringLiteral("Library/Preferences"));
}

QString AppFolders::temporaryPath()
{
    return folderUnderRoot(QStringLiteral("tmp"));
}

} // namespace pf
