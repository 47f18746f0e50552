#pragma once

#include <QJsonValue>
#include <QString>

// The paging cursors the application state keeps for the server's lists: the reply's "next"
// number as its decimal text; "-1" (or no cursor) marks the end.
class JurvanPagingCursor
{
public:
    // Kept in place of a cursor when a page names none, so that paging stops there.
    static inline const QString EndCursor = QStringLiteral("-1");

    JurvanPagingCursor() = delete;

    // The decimal text of a number; nil for anything else.
    static QString fromReply(const QJsonValue &next);
    // A page's "next" as text: a string as it stands, a number as its decimal text; null for
    // anything else or none.
    static QString nextOf(const QJsonValue &reply);
    // A cursor is present and is not "-1".
    static bool hasMore(const QString &cursor);
};
