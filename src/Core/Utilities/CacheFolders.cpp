#include "Core/Utilities/CacheFolders.h"

#include "Core/Config/MainBundle.h"
#include "Core/Config/PerAppKey.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/CheckedFileName.h"

#include <QDir>

bool CacheFolders::removeFolder(const QString &name)
{
    const QString path = pf::CheckedFileName::pathIn(pf::AppFolders::cachesPath(), name);
    if (path.isNull() || !QFileInfo(path).isDir() || !QDir(path).removeRecursively())
        return false;
    return QDir().mkpath(path);
}

void CacheFolders::removeFoldersContaining(const QString &text)
{
    // Every name contains the empty text; a folder name that could not be made must not match
    // all of Caches.
    if (text.isEmpty())
        return;
    QStringList names;
    walk(pf::AppFolders::cachesPath(), false, [&](const QFileInfo &entry) {
        if (entry.isDir() && entry.fileName().contains(text) && !names.contains(entry.fileName()))
            names.append(entry.fileName());
        return true;
    });
    for (const QString &name : std::as_const(names))
        removeFolder(name);
}

QStringList CacheFolders::excludableFolders()
{
    return {MainBundle::infoValue(MainBundle::IdentifierKey), QStringLiteral("UMUFPCache"), QStringLiteral("finaljs"),
            QStringLiteral("Snapshots"), PerAppKey::forName(QStringLiteral("appItems"))};
}

quint64 CacheFolders::cacheSize()
{
    const QStringList excluded = excludableFolders();
    quint64 total = 0;
    walk(pf::AppFolders::cachesPath(), false, [&](const QFileInfo &entry) {
        if (excluded.contains(entry.fileName()))
            return false;
        if (entry.isFile())
            total += quint64(entry.size());
        return true;
    });
    return total;
}

quint64 CacheFolders::folderSize(const QString &path, bool includeHidden)
{
    quint64 total = 0;
    walk(path, includeHidden, [&](const QFileInfo &entry) {
        if (entry.isFile())
            total += quint64(entry.size());
        return true;
    });
    return total;
}

// Depth first; a folder is entered when the visitor answers true for it. Links are not followed.
void CacheFolders::walk(const QString &folder, bool includeHidden, const std::function<bool(const QFileInfo &)> &visit)
{
    QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;
    if (includeHidden)
        filters |= QDir::Hidden;
    const QFileInfoList entries = QDir(folder).entryInfoList(filters);
    for (const QFileInfo &entry : entries) {
        if (visit(entry) && entry.isDir() && !entry.isSymLink())
            walk(entry.filePath(), includeHidden, visit);
    }
}
