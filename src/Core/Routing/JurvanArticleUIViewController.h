#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QString>

#include "Core/Model/Context/ScreenRequest.h"

class JurvanArticle;
class JurvanClip;

// Which screen opens an article. The column lists are the app state's user columns, tab columns
// and More-tab columns, searched in that order.
class JurvanArticleUIViewController
{
public:
    using ColumnList = QList<std::shared_ptr<JurvanClip>>;

    JurvanArticleUIViewController() = delete;

    // The app state's three column lists, in search order.
    static QList<ColumnList> appColumnLists();

    // The screens to try, in order: the article's own screen when a rule picks one, then the
    // article page that every article falls back to. Each hides the bottom bar when pushed.
    // Without column lists, the app state's. GUI thread.
    static QList<ScreenRequest> screenRequests(const std::shared_ptr<JurvanArticle> &article);
    static QList<ScreenRequest> screenRequests(const std::shared_ptr<JurvanArticle> &article,
                                               const QList<ColumnList> &columnLists);
    // A new screen for the article from the registered screens; nullptr when none builds.
    static std::unique_ptr<QObject> controller(const std::shared_ptr<JurvanArticle> &article);
    static std::unique_ptr<QObject> controller(const std::shared_ptr<JurvanArticle> &article,
                                               const QList<ColumnList> &columnLists);
    // The last column whose id equals the given one in the first list holding any; the id is
    // compared as text, never as a pattern. nullptr for an empty id or no match.
    static std::shared_ptr<JurvanClip> clipWithClipId(const QString &clipId);
    static std::shared_ptr<JurvanClip> clipWithClipId(const QString &clipId, const QList<ColumnList> &columnLists);
};
