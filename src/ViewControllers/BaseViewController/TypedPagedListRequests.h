#pragma once

#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Platform/Foundation/Error.h"
#include "ViewControllers/BaseViewController/PagedListRequests.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class RefreshMoreTableViewController;

// The requests of a paged list (PagedListRequests: one first and one next page at a time, the busy
// toast, leaving) whose replies its area's reader `read` makes into pages. The list names the
// reader once, here, and is answered with the page and the reply's verdict (for a failure's text
// and diagnostic), never with the reply.
template <auto read>
class TypedPagedListRequests
{
public:
    using Page = std::invoke_result_t<decltype(read), const QJsonValue &, const std::optional<pf::Error> &>;
    using Answered = std::function<void(const Page &page, const ReplyVerdict &verdict)>;
    using Start = PagedListRequests::Start;
    using Operation = PagedListRequests::Operation;
    using Completion = PagedListRequests::Completion;

    // Held by the list itself, which outlives every answer it lets through.
    explicit TypedPagedListRequests(RefreshMoreTableViewController *list) : m_requests(list) {}

    // Shows the busy text (a null text shows none), cancels a first page still on its way and
    // starts this one.
    void startFirstPage(const QString &busyText, const Start &start, Answered answered)
    {
        m_requests.startFirstPage(busyText, start, reading(std::move(answered)));
    }
    void startNextPage(const Start &start, Answered answered) { m_requests.startNextPage(start, reading(std::move(answered))); }
    void removeBusyToast() { m_requests.removeBusyToast(); }
    void cancelNextPage() { m_requests.cancelNextPage(); }
    void leave() { m_requests.leave(); }

    // The transport's completion that answers with the page (and the verdict, when the block takes
    // it too): for a list that keeps its requests itself.
    template <class Block>
    static Completion reading(Block answered)
    {
        return ReplyReading::handing(read, std::move(answered));
    }

private:
    PagedListRequests m_requests;
};
