#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class JurvanArticle;

// The files the feed, article and forum calls keep in the archive folders. Names made from
// server ids become paths only when they are plain file names; a refused name gives a null path,
// which reads nothing and writes nothing. Writes land later, in call order, and a read right
// after a write already sees it. GUI thread only.
class FeedArchive
{
public:
    FeedArchive() = delete;

    // The file of that name in the folder of the archive kind (JurvanArchiveFolders).
    static QString path(int kind, const QString &name);
    static QString articlePath(const QString &articleId);

    // An invalid root stores an archive of nothing (read back as invalid).
    static void write(const QString &path, const QVariant &root);
    static void writeArticle(const std::shared_ptr<JurvanArticle> &article, const QString &articleId);
    static QVariant read(const QString &path);
};
