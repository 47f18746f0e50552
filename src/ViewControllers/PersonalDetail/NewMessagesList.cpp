/*
 * Runs the list requests and folds their replies into the rows and the paging cursor. First pages,
 * merges, further pages and delayed switches all go through start(), which cancels the running
 * request; a reply then passes through answered() and apply() before the page handler hears of it.
 * The generation counter ties a reply to its request, so a late one changes nothing. Rows, cursor
 * and end mark are written together in apply(), and only for a usable page.
 */
#include "ViewControllers/PersonalDetail/NewMessagesList.h"

#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/Timer.h"
#include "UIUtils/FailureDiagnostic.h"

#include <QPointer>

NewMessagesList::NewMessagesList(QObject *parent) : QObject(parent), m_switchTimer(new pf::Timer(this)) {}

NewMessagesList::~NewMessagesList()
{
    cancel();
}

std::shared_ptr<JurvanNewMessage> NewMessagesList::at(int row) const
{
    return row >= 0 && row < count() ? m_items.at(row) : nullptr;
}

bool NewMessagesList::isSwitchPending() const
{
    return m_switchTimer->isActive();
}

bool NewMessagesList::isFooterBusy() const
{
    // A running merge does not count as busy, so a load-more may start during one and cancels it
    // through start().
    return m_paging.isNoMore() || isSwitchPending() || (m_running && m_runningFetch != Fetch::Merge);
}

void NewMessagesList::fetchFirstPage(const QString &type, Fetch fetch, bool busyToast)
{
    start(type, fetch, busyToast);
}

void NewMessagesList::fetchMore(const QString &type)
{
    // No page has named a cursor yet: there is no next page to ask for.
    if (!isFooterBusy() && !m_paging.next().isEmpty())
        start(type, Fetch::More, false);
}

void NewMessagesList::switchTo(const QString &type)
{
    // Stored before the pending check, so a second tap changes the type without restarting the
    // wait: taps at 0 ms and 60 ms give one fetch, of the second type.
    m_pendingType = type;
    if (isSwitchPending())
        return;
    cancel();
    m_switchTimer->start(kSwitchInterval, true, [this] { switchTick(); });
}

// Waits while a counts change's merge, started after the switch was armed, still runs.
void NewMessagesList::switchTick()
{
    if (m_running)
        return;
    m_switchTimer->stop();
    start(m_pendingType, Fetch::Replace, true);
}

void NewMessagesList::countsChanged(const QString &type)
{
    // A counts change that arrives while a request runs is dropped, not queued.
    if (!m_running)
        start(type, Fetch::Merge, false);
}

qsizetype NewMessagesList::removeComment(const JurvanAudioComment *comment, const JurvanPost *post)
{
    const qsizetype row = NewMessagesRules::rowOfRemovedComment(m_items, comment, post);
    if (row >= 0)
        m_items.removeAt(row);
    return row;
}

void NewMessagesList::cancel()
{
    // Outdates the callback of the request given up. m_running is emptied before cancel() is
    // called on it, so a callback made from inside that call already finds the list idle and its
    // generation old.
    ++m_generation;
    if (auto running = std::exchange(m_running, nullptr))
        running->cancel();
}

void NewMessagesList::start(const QString &type, Fetch fetch, bool busyToast)
{
    // Must come before the generation is read below: cancel() raises it, and a value captured
    // earlier would make the new request's own reply look outdated.
    cancel();
    if (fetch != Fetch::More && m_startHandler)
        m_startHandler(busyToast);
    m_runningFetch = fetch;
    const quint64 generation = m_generation;
    QPointer<NewMessagesList> self(this);
    auto done = [self, generation, fetch, busyToast](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (!self || generation != self->m_generation)
            return;
        // Cleared before the handlers run, so that a page handler sees isLoading() as false and
        // may start the next request.
        self->m_running.reset();
        self->answered(fetch, busyToast, reply, error);
    };
    const QString offset = fetch == Fetch::More ? m_paging.next() : QStringLiteral("");
    m_running = JurvanSDLibrarySettings::getMessagesWithType(type, offset, std::move(done));
}

void NewMessagesList::answered(Fetch fetch, bool busyToast, const QJsonValue &reply,
                               const std::optional<pf::Error> &error)
{
    const auto page = NewMessagesRules::pageOfReply(reply, error.has_value());
    if (!page)
        PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
    if (page)
        apply(fetch, *page);
    // The end mark is read after apply(), so it reflects the cursor this page brought; after a
    // failure it is the earlier one.
    if (m_pageHandler)
        m_pageHandler({fetch, !page, busyToast, m_paging.isNoMore()});
}

// A merge keeps the cursor of rows already paged: the first page's cursor would send the list
// back to its second page.
void NewMessagesList::apply(Fetch fetch, const NewMessagesRules::PageReply &page)
{
    // Decided before the rows change: a merge into an empty list acts as a first page and needs
    // its cursor, but the list is no longer empty once the merge is done.
    const bool takesCursor = fetch != Fetch::Merge || m_items.isEmpty();
    switch (fetch) {
    case Fetch::Replace:
        m_items = page.messages;
        break;
    case Fetch::Merge:
        // Unseen messages go in front: shown a, b and reply c, a give c, a, b.
        m_items = NewMessagesRules::unseen(m_items, page.messages) + m_items;
        break;
    case Fetch::More:
        m_items.append(NewMessagesRules::notShown(m_items, page.messages));
        break;
    }
    if (takesCursor) {
        if (fetch != Fetch::More)
            m_paging.reopen();
        m_paging.takeCursor(page.next);
    }
}
