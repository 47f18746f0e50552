#pragma once

#include "ViewControllers/BaseViewController/PagedTableList.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// The rules of paging a post's floors: which request may start, which reply still counts, and
// what the table's footer says. The paging state is the floors' PagedTableList's (its "no more",
// next page on its way, refresh and generation); these rules add the failed first page, which
// offers a retry and ends paging until then. A first page and a next page never run together:
// a first page makes the next page's reply void (the page cancels its operation too), so a
// cancelled or late reply is never shown. A page without floors ends paging, since there is no
// floor to ask the next page after: no footer spins for ever.
class ForumFloorsPaging
{
public:
    // The paging generation a request was sent in, and which page it asked for.
    struct Ticket
    {
        int generation = 0;
        bool firstPage = false;
    };

    enum class Footer { Loading, Failed, Drag, NoMoreFloors, NoFloors };

    struct Page
    {
        QJsonValue users;
        QJsonValue items;
        bool last = false;
    };

    static inline const QString LoadingText = QStringLiteral("回帖加载中...");
    static inline const QString FailedText = QStringLiteral("加载失败，点击重新获取");
    static inline const QString NoMoreFloorsText = QStringLiteral("没有更多回帖了");
    static inline const QString NoFloorsText = QStringLiteral("没有回帖");
    static inline const QString NextPageFailedText = QStringLiteral("加载数据失败，请稍后重试");

    // A reply that is not a dictionary gives none. "next" below 0 (as text or number) is the last
    // page; a missing "next" is not.
    static std::optional<Page> pageOfReply(const QJsonValue &reply);
    static bool isLastPage(const QJsonValue &next, qsizetype floorCount);
    // "0" asks for the newest floors first, "1" for the oldest.
    static QString sortParameter(bool descend) { return descend ? QStringLiteral("0") : QStringLiteral("1"); }
    // The user-defaults key of a post's order, present and true only for newest first.
    static QString descendKey(const QString &articleId) { return QStringLiteral("CommentDescendSort_%1").arg(articleId); }
    static QString footerText(Footer footer);

    // The floors' list, whose hooks say that its rules start a next page (rulesStartNextPage).
    explicit ForumFloorsPaging(PagedTableList &list) : m_list(list) {}

    Ticket startFirstPage();
    // None while a page is on its way, after the last page, or without a floor to start after.
    std::optional<Ticket> startNextPage(const QString &maxId);
    bool isCurrent(Ticket ticket) const;
    // A page's reply (none when it was no dictionary) and whether the request failed.
    void firstPageEnded(Ticket ticket, const std::optional<Page> &page, bool failed);
    void nextPageEnded(Ticket ticket, const std::optional<Page> &page, bool failed);
    // A new filter or order: the list may have more again.
    void resetEnd() { m_list.setIsNoMore(false); }

    bool isLoadingFirstPage() const { return m_list.isRefreshing(); }
    bool isFetchingMore() const { return m_list.isFetchingMore(); }
    bool isNoMore() const { return m_list.isNoMore() && !m_failed; }
    bool firstPageFailed() const { return m_failed; }
    // The footer takes a pull only while more pages may follow and none is on its way.
    bool takesPull() const { return !m_list.isRefreshing() && m_list.paging().canFetchMore(); }
    // The footer for the rows shown; the pull footer replaces the loading one once the last row
    // has been on screen.
    Footer footer(qsizetype rows, bool lastRowShown) const;

private:
    PagedTableList &m_list;
    bool m_failed = false;
};
