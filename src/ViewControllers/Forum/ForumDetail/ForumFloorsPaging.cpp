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
    page.last = isLastPage(dictionary.value(QStringLiteral("next")), items ? items->size() : 0);
    return page;
}

bool ForumFloorsPaging::isLastPage(const QJsonValue &next, qsizetype floorCount)
{
    if (floorCount == 0)
        return true;
    bool isNumber = false;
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
    if (m_paging.isFetchingMore())
        m_paging.furtherPageEnded(false, false);
    m_running = true;
    m_firstPage = true;
    m_failed = false;
    return ++m_ticket;
}

std::optional<ForumFloorsPaging::Ticket> ForumFloorsPaging::startNextPage(const QString &maxId)
{
    if (!takesPull() || maxId.isEmpty())
        return std::nullopt;
    m_paging.startFetchingMore();
    m_running = true;
    m_firstPage = false;
    return ++m_ticket;
}

void ForumFloorsPaging::firstPageEnded(Ticket ticket, const std::optional<Page> &page, bool failed)
{
    if (!isCurrent(ticket))
        return;
    m_running = false;
    // A reply that makes no page is a failure too: the footer offers the retry.
    m_failed = failed || !page;
    if (page && !failed)
        m_paging.firstPageEnded(true, page->last);
}

void ForumFloorsPaging::nextPageEnded(Ticket ticket, const std::optional<Page> &page, bool failed)
{
    if (!isCurrent(ticket))
        return;
    m_running = false;
    m_paging.furtherPageEnded(!failed && page, page && page->last);
}

ForumFloorsPaging::Footer ForumFloorsPaging::footer(qsizetype rows, bool lastRowShown) const
{
    if (isLoadingFirstPage())
        return Footer::Loading;
    if (m_failed)
        return Footer::Failed;
    if (m_paging.isNoMore())
        return rows > 0 ? Footer::NoMoreFloors : Footer::NoFloors;
    return rows > 0 && lastRowShown ? Footer::Drag : Footer::Loading;
}
