#include "Core/API/Archives/JurvanArchiveFiles.h"

#include "Platform/Foundation/CheckedFileName.h"

namespace {

// A missing id is named as the column calls have always kept it, so a reader finds what a
// writer kept for the all-content tag.
QString idName(const QString &id)
{
    return id.isNull() ? QStringLiteral("(null)") : id;
}

} // namespace

QString JurvanArchiveFiles::clipHeadlines(const QString &clipId)
{
    return QStringLiteral("clip_%1_headlines").arg(clipId);
}

QString JurvanArchiveFiles::clipArticles(const QString &clipId)
{
    return QStringLiteral("clip_%1_articles").arg(clipId);
}

QString JurvanArchiveFiles::clipTagArticles(const QString &clipId, const QString &tagId)
{
    return QStringLiteral("clip_%1_%2_articles").arg(idName(clipId), idName(tagId));
}

QString JurvanArchiveFiles::issue(const QString &issueId)
{
    return QStringLiteral("issue_%1").arg(issueId);
}

QString JurvanArchiveFiles::pathIn(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? QString() : pf::CheckedFileName::pathIn(folder, name);
}

QString JurvanArchiveFiles::clipsNextsKey(const QString &appId)
{
    return QStringLiteral("%1_clipsNexts").arg(appId);
}

QString JurvanArchiveFiles::clipTagNextsKey(const QString &appId, const QString &clipId, const QString &tagId)
{
    return QStringLiteral("%1_%2_%3_clipTagNexts").arg(appId, idName(clipId), idName(tagId));
}

QString JurvanArchiveFiles::feedsNextKey(const QString &appId)
{
    return QStringLiteral("%1_feedsnext").arg(appId);
}
