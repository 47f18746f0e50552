#include "Core/API/Feeds/FeedArchive.h"

#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/Foundation/KeyedArchiver.h"

QString FeedArchive::path(int kind, const QString &name)
{
    return JurvanArchiveFiles::pathIn(JurvanSDLibraryArchives::filePathForArchivedObject(kind), name);
}

QString FeedArchive::articlePath(const QString &articleId)
{
    return path(JurvanArchiveFolders::Articles, articleId);
}

void FeedArchive::write(const QString &path, const QVariant &root)
{
    if (!path.isNull())
        PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(root));
}

void FeedArchive::writeArticle(const std::shared_ptr<JurvanArticle> &article, const QString &articleId)
{
    const QString file = articlePath(articleId);
    if (article && !file.isNull())
        PendingArchiveWrites::write(file, pf::KeyedArchiver::archivedData(article));
}

QVariant FeedArchive::read(const QString &path)
{
    return path.isNull() ? QVariant() : PendingArchiveWrites::unarchive(path);
}
