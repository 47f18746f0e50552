#pragma once

#include "ViewControllers/Article/CommentList/CommentListPaging.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// The paging of a post's floors, without widgets: which request may start, which reply still
// counts, and what the table's footer says. A first page and a next page never run together:
// starting either makes the other's reply void (the page cancels its operation too), so a
// cancelled or late reply is never shown. A page without floors ends paging, since there is no
// floor to ask the next page after: no footer spins for ever.
class ForumFloorsPaging
{
public:
    using Ticket = quint64;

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

    Ticket startFirstPage();
    // None while a page is on its way, after the last page, or without a floor to start after.
    std::optional<Ticket> startNextPage(const QString &maxId);
    bool isCurrent(Ticket ticket) const { return ticket == m_ticket && m_running; }
    // A page's reply (none when it was no dictionary) and whether the request failed.
    void firstPageEnded(Ticket ticket, const std::optional<Page> &page, bool failed);
    void nextPageEnded(Ticket ticket, const std::optional<Page> &page, bool failed);
    // A new filter or order: the list may have more again.
    void resetEnd() { m_paging = CommentListPaging(); }

    bool isLoadingFirstPage() const { return m_running && m_firstPage; }
    bool isFetchingMore() const { return m_paging.isFetchingMore(); }
    bool isNoMore() const { return m_paging.isNoMore(); }
    bool firstPageFailed() const { return m_failed; }
    // The footer takes a pull only while more pages may follow and none is on its way.
    bool takesPull() const { return !m_running && !m_failed && m_paging.state() == CommentListPaging::State::MorePages; }
    // The footer for the rows shown; the pull footer replaces the loading one once the last row
    // has been on screen.
    Footer footer(qsizetype rows, bool lastRowShown) const;

private:
    CommentListPaging m_paging;
    Ticket m_ticket = 0;
    bool m_running = false;
    bool m_firstPage = false;
    bool m_failed = false;
};
