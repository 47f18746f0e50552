/*
 * Decides when a page of floors may be requested and whether its reply still counts. Starting a
 * page gives a ticket, the reply is read by pageOfReply, and the same ticket goes back to
 * firstPageEnded or nextPageEnded, which ignore it unless it is current. The footer is worked out
 * from the resulting state on each call, not stored.
 */
#include "ViewControllers/Forum/ForumDetail/ForumFloorsPaging.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<ForumFloorsPaging::Page> ForumFloorsPaging::pageOfReply(const QJsonValue &reply)
{
    if (!reply.isObject())
        return std::nullopt;
    const QJsonObject dictionary = reply.toObject();
    Page page;
    page.users = dictionary.value(QStringLiteral("users"));
    page.items = dictionary.value(QStringLiteral("items"));
    const auto items = JurvanAPIUtil::arrayOrNilOfData(page.items);
    // Items that are no array count as zero floors, which makes this the last page whatever "next"
    // says.
    page.last = isLastPage(dictionary.value(QStringLiteral("next")), items ? items->size() : 0);
    return page;
}

bool ForumFloorsPaging::isLastPage(const QJsonValue &next, qsizetype floorCount)
{
    if (floorCount == 0)
        return true;
    bool isNumber = false;
    // "-1" ends paging and "25" does not; text that is no number leaves isNumber false, so paging
    // goes on.
    const qlonglong cursor = JurvanAPIUtil::stringOrNilOfData(next).toLongLong(&isNumber);
    return isNumber && cursor < 0;
}

QString ForumFloorsPaging::footerText(Footer footer)
{
    switch (footer) {
    case Footer::Loading:
        return LoadingText;
    case Footer::Failed:
        return FailedText;
    case Footer::NoMoreFloors:
        return NoMoreFloorsText;
    case Footer::NoFloors:
        return NoFloorsText;
    case Footer::Drag:
        break;
    }
    return {};
}

ForumFloorsPaging::Ticket ForumFloorsPaging::startFirstPage()
{
    m_list.beginRefresh();
    m_failed = false;
    // The generation is read after beginRefresh, so the ticket belongs to the refresh just begun.
    return {m_list.pagingGeneration(), true};
}

std::optional<ForumFloorsPaging::Ticket> ForumFloorsPaging::startNextPage(const QString &maxId)
{
    if (!takesPull() || maxId.isEmpty())
        return std::nullopt;
    m_list.nextPageOnItsWay();
    return Ticket{m_list.pagingGeneration(), false};
}

bool ForumFloorsPaging::isCurrent(Ticket ticket) const
{
    if (!m_list.isPagingGenerationCurrent(ticket.generation))
        return false;
    // The generation alone is not enough: the kind of page asked for must also still be on its
    // way.
    return ticket.firstPage ? m_list.isRefreshing() : m_list.isFetchingMore();
}

// A first page that failed, or whose reply makes no page, ends paging until the retry it offers.
void ForumFloorsPaging::firstPageEnded(Ticket ticket, const std::optional<Page> &page, bool failed)
{
    if (!isCurrent(ticket))
        return;
    m_list.resetTableRefreshSubview();
    m_failed = failed || !page;
    // A missing page sets m_failed, so page->last is read only when there is a page.
    m_list.setIsNoMore(m_failed || page->last);
}

void ForumFloorsPaging::nextPageEnded(Ticket ticket, const std::optional<Page> &page, bool failed)
{
    if (!isCurrent(ticket))
        return;
    // A failed next page leaves m_failed and "no more" as they were, so the rows stay and the
    // footer can be pulled again.
    m_list.resetTableDragFooterView();
    if (!failed && page && page->last)
        m_list.setIsNoMore(true);
}

ForumFloorsPaging::Footer ForumFloorsPaging::footer(qsizetype rows, bool lastRowShown) const
{
    if (isLoadingFirstPage())
        return Footer::Loading;
    // Asked before "no more", because a failed first page sets both and must offer its retry.
    if (m_failed)
        return Footer::Failed;
    if (m_list.isNoMore())
        return rows > 0 ? Footer::NoMoreFloors : Footer::NoFloors;
    return rows > 0 && lastRowShown ? Footer::Drag : Footer::Loading;
}
