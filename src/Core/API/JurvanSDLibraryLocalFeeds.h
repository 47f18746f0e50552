#pragma once

#include "Core/API/JurvanSDLibraryBase.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class JurvanArticle;

// What the feed screens show before the network answers: the column, column-tag and home feed
// pages kept in the archive folders, read into the application state (JurvanAppStatus) where
// the feed screens expect them. GUI thread only.
class JurvanSDLibraryLocalFeeds : public JurvanSDLibraryBase
{
public:
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;

    JurvanSDLibraryLocalFeeds() = delete;

    // The column's cached articles (nil without a usable list). Also makes the column's cached
    // headlines the current ones (nil when there are none) and loads the stored column cursors
    // when none are held. A nil or empty column id reads and changes nothing.
    static std::optional<ArticleList> getLocalClipArticlesWithClipId(const QString &clipId);
    // "data": the cached articles of the column tag, when they are a list; "next": its stored
    // cursor, when there is one.
    static QVariantMap getLocalTagClipArticlesWithTagId(const QString &tagId, const QString &clipId);
    // The home feed's articles held in memory. Makes the cached home headlines the current ones
    // (an empty list when there are none), unless the feed is being fetched right now, and
    // takes the stored home feed cursor.
    static ArticleList getLocalUserArticles();
    // The archived objects as stored; invalid when absent.
    static QVariant getLocalAllPosts();
    static QVariant getLocalAllClips();

    // The stored column cursors become the held ones when none are held yet.
    static void loadClipCursorsIfNeeded();

private:
    static QVariant archived(int kind, const QString &name);
};
