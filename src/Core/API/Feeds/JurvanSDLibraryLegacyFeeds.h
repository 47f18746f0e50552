#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class JurvanArticle;

// The older feed screens' calls: column and home feed pages asked for with a target and an
// action instead of a block, on top of the feed calls (JurvanSDLibraryFeeds), and the reads of
// what the device already holds, which every feed screen shows before the network answers:
// the column, column-tag and home feed pages kept in the archive folders, read into the
// application state (JurvanAppStatus) where the feed screens expect them. GUI thread only.
class JurvanSDLibraryLegacyFeeds : public JurvanSDLibraryBase
{
public:
    using Action = std::function<void(const QVariantMap &result)>;

    JurvanSDLibraryLegacyFeeds() = delete;

    // First pages. The action gets the feed call's result dictionary with "userInfo" added, one
    // main-queue turn after the reply, unless the target is gone by then. The stored column
    // cursors are loaded first when none are held.
    static OperationPtr getClipArticleswithClip(const QString &clipId, QObject *target, Action callbackAction,
                                                const QVariant &userInfo);
    static OperationPtr getClipImageArticleswithClip(const QString &clipId, QObject *target, Action callbackAction,
                                                     const QVariant &userInfo);
    static OperationPtr getClipImagesWithClipTarget(const QString &clipId, QObject *target, Action callbackAction,
                                              const QVariant &userInfo);
    // Next pages, from the column's held cursor (none held: the first page). After the last page
    // (cursor "-1") nothing is sent, nullptr is returned and the action gets {"data": []} one
    // turn later, without "userInfo".
    static OperationPtr getMoreClipArticleswithClip(const QString &clipId, QObject *target, Action callbackAction,
                                                    const QVariant &userInfo);
    static OperationPtr getMoreClipImageArticleswithClip(const QString &clipId, QObject *target,
                                                         Action callbackAction, const QVariant &userInfo);
    static OperationPtr getMoreClipImagesWithClip(const QString &clipId, QObject *target, Action callbackAction,
                                                  const QVariant &userInfo);
    // The home feed's next page from its held cursor, as above; the result never carries
    // "userInfo".
    static OperationPtr getMoreUserArticleswithTarget(QObject *target, Action callbackAction);

    // The column's cached articles (nil without a usable list). Also makes the column's cached
    // headlines the current ones (nil when there are none) and loads the stored column cursors
    // when none are held. A nil or empty column id reads and changes nothing.
    static std::optional<QList<std::shared_ptr<JurvanArticle>>> getLocalClipArticlesWithClipId(const QString &clipId);
    // "data": the cached articles of the column tag, when they are a list; "next": its stored
    // cursor, when there is one.
    static QVariantMap getLocalTagClipArticlesWithTagId(const QString &tagId, const QString &clipId);
    // The home feed's articles held in memory. Makes the cached home headlines the current ones
    // (an empty list when there are none), unless the feed is being fetched right now, and
    // takes the stored home feed cursor.
    static QList<std::shared_ptr<JurvanArticle>> getLocalUserArticles();
    // The same, after reading the home feed saved on the device into memory while memory holds
    // none: what a feed that cannot reach the server falls back on, before the start-up call has
    // ended too.
    static QList<std::shared_ptr<JurvanArticle>> getSavedUserArticles();
    // The archived objects as stored; invalid when absent. The posts are the forum's default
    // list as the signed-in user (or nobody) last loaded it.
    static QVariant getLocalAllPosts();
    static QVariant getLocalAllClips();

    // The stored column cursors become the held ones when none are held yet.
    static void loadClipCursorsIfNeeded();

private:
    using PageCall = std::function<OperationPtr(const QString &offset, LegacyCompletion completion)>;

    static OperationPtr firstPage(const PageCall &call, LegacyTarget target);
    static OperationPtr nextPage(const PageCall &call, const QString &cursor, LegacyTarget target);
    static QString heldCursor(const QString &clipId);
    static QVariant archived(int kind, const QString &name);
};
