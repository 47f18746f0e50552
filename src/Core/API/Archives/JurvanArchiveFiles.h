#pragma once

#include <QString>

// The files the feed and column calls keep in the archive folders, and the user-defaults keys of
// their paging cursors. Names built from column and tag ids reach the disk only through pathIn,
// which refuses any name that is not a plain file name.
class JurvanArchiveFiles
{
public:
    // In the feeds folder (kind 3).
    static inline const QString UserFeeds = QStringLiteral("user_feeds");
    static inline const QString Headlines = QStringLiteral("headlines");
    static inline const QString AllPosts = QStringLiteral("all_posts");
    // In the columns folder (kind 4) and the raw column list folder (kind 5).
    static inline const QString UserClips = QStringLiteral("user_clips");
    static inline const QString UserAppItems = QStringLiteral("user_appItems");

    JurvanArchiveFiles() = delete;

    // In the columns folder: one column's headlines, articles, and articles of one tag (a null
    // column or tag id named "(null)").
    static QString clipHeadlines(const QString &clipId);
    static QString clipArticles(const QString &clipId);
    static QString clipTagArticles(const QString &clipId, const QString &tagId);
    // In the articles folder (kind 0), apart from the articles kept there under their own ids.
    static QString issue(const QString &issueId);

    // The file in the folder; a null QString for an empty folder path (an archive folder that
    // could not be named) or a name that is not a plain file name.
    static QString pathIn(const QString &folder, const QString &name);

    // User-defaults keys: column id -> next cursor; one column tag's cursor (null ids as above);
    // the home feed's.
    static QString clipsNextsKey(const QString &appId);
    static QString clipTagNextsKey(const QString &appId, const QString &clipId, const QString &tagId);
    static QString feedsNextKey(const QString &appId);
};
