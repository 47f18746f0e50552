/*
 * Turns an archive kind, the application id, an optional parameter and the logged-in user's id
 * into a folder under Caches, creates it and hands back its path; an empty path means that there
 * is no folder to use. Deleting is kept off the calling thread: the conversation-message folder
 * goes to a background queue, the full clearing to the operation queue as one operation, which the
 * caller gets back as well.
 */
#include "Core/API/Archives/JurvanSDLibraryArchives.h"

#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include <QDir>
#include <QFileInfo>

QString JurvanSDLibraryArchives::filePathForArchivedObject(int kind)
{
    return filePathForArchivedObject(kind, QString());
}

// The first opening of a folder in a process clears what writes killed before their end left.
QString JurvanSDLibraryArchives::filePathForArchivedObject(int kind, const QString &parameter)
{
    const auto context = WelmClientContext::current();
    // Both ids are read anew at each call, so the same kind can lead to another folder after a
    // change of user, while a path kept from before still names the old one.
    const QString name = JurvanArchiveFolders::folderName(kind, context->appId(), parameter, context->loggedInUserId());
    if (name.isEmpty())
        return QStringLiteral("");
    const QString path = QDir(pf::AppFolders::cachesPath()).filePath(name);
    QDir().mkpath(path);
    pf::ArchiveWriteQueue::removeStaleTemporaries(path);
    return path;
}

QVariant JurvanSDLibraryArchives::objectForPath(const QString &path)
{
    return pf::KeyedUnarchiver::unarchiveObjectWithFile(path);
}

bool JurvanSDLibraryArchives::addSkipBackupAttributeToCachePath()
{
    return addSkipBackupAttributeToCacheFolder(pf::AppFolders::cachesPath());
}

bool JurvanSDLibraryArchives::addSkipBackupAttributeToCacheFolder(const QString &cachesFolder)
{
    // The Cache Directory Tagging form: backup tools skip a folder holding this file.
    static const QByteArray tag = QByteArrayLiteral("Signature: 8a477f597d28d172789f06886806bc55\n"
                                                    "# This folder holds caches of the portal client.\n");
    const QString path = QDir(cachesFolder).filePath(QStringLiteral("CACHEDIR.TAG"));
    // A tag already there is left as it is, so repeated calls write nothing. False means that
    // there was no such file and writing it failed.
    return QFileInfo(path).isFile() || pf::AtomicFile::write(path, tag);
}

void JurvanSDLibraryArchives::clearPublics()
{
    // Resolved before the job is queued: the folder deleted is that of the user logged in at the
    // call, even if another has logged in when the job runs.
    const QString path = filePathForArchivedObject(JurvanArchiveFolders::Publics);
    if (path.isEmpty())
        return;
    pf::BackgroundQueue::run([path] {
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
    });
}

std::shared_ptr<JurvanOperationClearCache>
JurvanSDLibraryArchives::clearCacheWithTarget(QObject *target, JurvanOperationClearCache::Callback callbackAction,
                                              QVariant userInfo, bool clearImageCache)
{
    auto operation = std::make_shared<JurvanOperationClearCache>(target, std::move(callbackAction), std::move(userInfo),
                                                                 clearImageCache);
    addOperationToQueue(operation);
    return operation;
}
