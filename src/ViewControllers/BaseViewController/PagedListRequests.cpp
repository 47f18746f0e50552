#include "ViewControllers/BaseViewController/PagedListRequests.h"

#include "Core/API/Transport/WelmRequestOperation.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"

namespace {

void cancelRunning(const std::weak_ptr<WelmRequestOperation> &slot)
{
    if (const auto running = slot.lock())
        running->cancel();
}

} // namespace

PagedListRequests::PagedListRequests(RefreshMoreTableViewController *list) : m_list(list)
{
}

void PagedListRequests::startFirstPage(const QString &busyText, const Start &start, Completion answered)
{
    if (!m_list)
        return;
    if (!busyText.isNull()) {
        JVSDUtilitiesToast::showToastInView(m_list->view(), busyText, JVSDUtilitiesToast::kGravityCenter);
        m_busyToastShown = true;
    }
    cancelRunning(m_firstPage);
    m_firstPage = started(start, std::move(answered));
}

void PagedListRequests::startNextPage(const Start &start, Completion answered)
{
    m_nextPage = started(start, std::move(answered));
}

void PagedListRequests::removeBusyToast()
{
    if (m_busyToastShown)
        JVSDUtilitiesToast::removeToastFromParentView();
    m_busyToastShown = false;
}

void PagedListRequests::cancelNextPage()
{
    cancelRunning(m_nextPage);
}

// What was asked is cancelled, and its answer, the cancellation, lands nowhere.
void PagedListRequests::leave()
{
    ++m_ticket;
    cancelRunning(m_firstPage);
    cancelRunning(m_nextPage);
    removeBusyToast();
}

PagedListRequests::Operation PagedListRequests::started(const Start &start, Completion answered)
{
    if (!m_list)
        return nullptr;
    QPointer<RefreshMoreTableViewController> list = m_list;
    const int generation = list->pagingGeneration();
    const int ticket = m_ticket;
    // The list holds this object: while the list is there, so is `this`.
    Operation operation = start([this, list, generation, ticket, answered = std::move(answered)](
                                    const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (list && list->isPagingGenerationCurrent(generation) && m_ticket == ticket)
            answered(reply, error);
    });
    list->setActiveOperation(operation);
    return operation;
}
