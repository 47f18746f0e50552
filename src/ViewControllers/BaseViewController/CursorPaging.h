#pragma once

#include <QJsonValue>
#include <QString>

// The paging state of the cursor-paged lists (discovery, shops): the server's cursor of the last page and the two
// flags the load-more footer asks about. Only a cursor that names a further page keeps the list
// open: "-1" ends it, and so does a page without one, since a request without an offset would
// fetch the first page again and append it once more.
class CursorPaging
{
public:
    QString next() const { return m_next; }
    bool isNoMore() const { return m_noMore; }
    bool isFetchingMore() const { return m_fetchingMore; }
    // The footer may ask for a page.
    bool canFetchMore() const { return !m_noMore && !m_fetchingMore; }

    // A first page arrived (or failed): the list may page again.
    void reopen() { m_noMore = false; }
    void setFetchingMore(bool fetching) { m_fetchingMore = fetching; }
    // The cursor of a page that arrived, as text; null when the reply named none.
    void takeCursor(const QString &next);
    // The cursor of a page's reply: its "next" as text (a number as its decimal text); anything
    // but a string or a number names none.
    void takeCursorOf(const QJsonValue &reply);

private:
    QString m_next;
    bool m_noMore = false;
    bool m_fetchingMore = false;
};
