#pragma once

#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class RefreshMoreTableViewController;
class WelmRequestOperation;

// The requests of a paged list: its first page and its next page, one of each at a time, and
// the busy toast while the first page loads. An answer reaches the list only while the list is
// there, in the paging generation it was asked in (a refresh outdates a next page on its way),
// and when the list has not left since; leaving cancels both and removes the toast.
class PagedListRequests
{
public:
    using Operation = std::shared_ptr<WelmRequestOperation>;
    using Completion = WelmHTTPRequestOperationManager::CompletionBlock;
    // Starts the request with the completion given and answers its operation.
    using Start = std::function<Operation(Completion)>;

    // Held by the list itself, which outlives every answer it lets through.
    explicit PagedListRequests(RefreshMoreTableViewController *list);

    // Shows the busy text in the list's view (a null text shows none), cancels a first page still
    // on its way and starts this one.
    void startFirstPage(const QString &busyText, const Start &start, Completion answered);
    void startNextPage(const Start &start, Completion answered);
    // The first page's answer takes the busy toast away (a toast shown since by anyone else stays
    // when none of ours is up).
    void removeBusyToast();
    void cancelNextPage();
    void leave();

private:
    Operation started(const Start &start, Completion answered);

    QPointer<RefreshMoreTableViewController> m_list;
    std::weak_ptr<WelmRequestOperation> m_firstPage;
    std::weak_ptr<WelmRequestOperation> m_nextPage;
    // Moves on when the list leaves: answers asked before are dropped.
    int m_ticket = 0;
    bool m_busyToastShown = false;
};
