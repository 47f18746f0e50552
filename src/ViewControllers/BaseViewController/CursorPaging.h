#pragma once

#include <QJsonValue>
#include <QString>

// The paging state of a cursor-paged list: the server's cursor of the last page and the two
// flags the load-more footer asks about. By default only a cursor that names a further page keeps
// the list open: "-1" ends it, and so does a page without one, since a request without an offset
// would fetch the first page again and append it once more. A list whose server ends it otherwise
// gives its own rule.
class CursorPaging
{
public:
    // Whether a page's cursor (null when the reply named none) ends the list.
    using EndRule = bool (*)(const QString &next);
    static bool endsAtMinusOneOrNone(const QString &next);
    // Any negative cursor ends the list, as does a page without one.
    static bool endsAtNegativeOrNone(const QString &next);
    // Only "-1" ends the list; a page without a cursor leaves it open.
    static bool endsAtMinusOneOnly(const QString &next);

    explicit CursorPaging(EndRule endsAt = &endsAtMinusOneOrNone) : m_endsAt(endsAt) {}

    QString next() const { return m_next; }
    bool isNoMore() const { return m_noMore; }
    bool isFetchingMore() const { return m_fetchingMore; }
    // The footer may ask for a page.
    bool canFetchMore() const { return !m_noMore && !m_fetchingMore; }

    // A first page arrived (or failed): the list may page again.
    void reopen() { m_noMore = false; }
    // The list ended without a cursor saying so (a short or empty page of a list paged by size).
    void close() { m_noMore = true; }
    void setFetchingMore(bool fetching) { m_fetchingMore = fetching; }
    // The cursor of a page that arrived, as text; null when the reply named none.
    void takeCursor(const QString &next);
    // The cursor of a page's reply: its "next" as text (a number as its decimal text); anything
    // but a string or a number names none.
    void takeCursorOf(const QJsonValue &reply);
    // A first page's reply: the list opens again and takes its cursor.
    void takeFirstPageCursorOf(const QJsonValue &reply);

private:
    QString m_next;
    EndRule m_endsAt;
    bool m_noMore = false;
    bool m_fetchingMore = false;
};
