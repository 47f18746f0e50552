/*
 * Fills m_messages from the archive or the server and reports the result through m_changed.
 * Archive hits are handled at once, so the callback can run before loadFirst() or loadEarlier()
 * returns. Server replies pass through replyTo(), which binds each to the slot of its request: the
 * slot owns the operation and a token, and a reply whose token has expired is ignored. Handlers
 * run with their slot already empty, so they may start the next request.
 */
#include "Core/API/Community/ConversationPages.h"

#include "Core/Model/JurvanPublic.h"

#include <QJsonObject>

#include <algorithm>

ConversationPages::ConversationPages(const QString &taskId, Changed changed)
    : m_taskId(taskId), m_changed(std::move(changed))
{
}

// Reply closures capture this object and a reference to one of its slots, so their tokens must
// expire before those are gone.
ConversationPages::~ConversationPages()
{
    cancelAll();
}

void ConversationPages::cancelAll()
{
    cancel(m_first);
    cancel(m_earlier);
    cancel(m_newer);
}

void ConversationPages::loadFirst()
{
    const auto stored = JurvanSDLibraryPublics::publicsWithFirstId(QString(), m_taskId);
    // An empty archive page counts as a miss and leads to the server, just like no page at all.
    if (stored && !stored->isEmpty()) {
        m_messages.reset(*stored);
        m_changed(Change::FirstPage);
        return;
    }
    // Without this, the reply of an older first request could reset the messages after the newer
    // one had filled them.
    cancel(m_first);
    m_first.operation = JurvanSDLibraryPublics::getPublicListWithTaskId(
        m_taskId, replyTo(m_first, [this](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            const auto page = messagesOf(reply, error);
            // Only a failed or malformed reply is FirstFailed. An empty page is a valid answer and
            // is reported as FirstPage with no messages.
            if (!page) {
                m_changed(Change::FirstFailed);
                return;
            }
            m_messages.reset(*page);
            m_changed(Change::FirstPage);
        }));
}

void ConversationPages::loadEarlier()
{
    const QString firstId = m_messages.firstServerId();
    if (m_noMoreEarlier || m_earlier.operation || firstId.isNull())
        return;
    const auto stored = JurvanSDLibraryPublics::publicsWithFirstId(firstId, m_taskId);
    if (stored && !stored->isEmpty()) {
        m_messages.prepend(*stored);
        m_changed(Change::EarlierPage);
        return;
    }
    m_earlier.operation = JurvanSDLibraryPublics::getMorePublicListWithFirstPublicId(
        firstId, m_taskId, replyTo(m_earlier, [this](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            const auto page = messagesOf(reply, error);
            if (!page)
                return; // silent: pulling again retries
            // prepend() answers 0 when the page held nothing but copies of shown messages. The
            // first id would then stay the same and the next request would ask the same question,
            // so this counts as the end too. The flag is not cleared again for the life of this
            // object.
            if (page->isEmpty() || m_messages.prepend(*page) == 0) {
                m_noMoreEarlier = true;
                m_changed(Change::NoMoreEarlier);
                return;
            }
            m_changed(Change::EarlierPage);
        }));
}

void ConversationPages::loadNewer(const QString &afterId)
{
    cancel(m_newer);
    m_newer.operation = JurvanSDLibraryPublics::getMorePublicListWithLastPublicId(
        afterId, m_taskId, replyTo(m_newer, [this](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            const auto page = messagesOf(reply, error);
            // Failure and an empty page are both silent. The slot is free by now, so isFetching()
            // no longer holds the poll back on its account.
            if (!page || page->isEmpty())
                return;
            m_messages.merge(*page);
            m_changed(Change::NewerMessages);
        }));
}

bool ConversationPages::isFetching() const
{
    // An earlier page is left out on purpose of this test: reading back through the history does
    // not make the poll skip its ticks.
    return m_first.operation || m_newer.operation;
}

ConversationPages::Reply ConversationPages::replyTo(Slot &slot, Reply handle)
{
    // Assigning a new token expires the one before, which cuts off the reply of any previous
    // request in this slot.
    slot.token = std::make_shared<int>();
    return [&slot, token = std::weak_ptr<int>(slot.token), handle = std::move(handle)](
               const QJsonValue &reply, const std::optional<pf::Error> &error) {
        // This test must come before the slot is touched, because the slot may have been destroyed
        // with its owner.
        if (token.expired())
            return;
        // Emptied before the handler runs; clearing it afterwards would wipe a request the handler
        // had just started.
        slot = Slot();
        handle(reply, error);
    };
}

void ConversationPages::cancel(Slot &slot)
{
    const Slot running = std::exchange(slot, Slot());
    if (running.operation)
        running.operation->cancel();
}

std::optional<ConversationMessages::PublicList> ConversationPages::messagesOf(const QJsonValue &reply,
                                                                               const std::optional<pf::Error> &error)
{
    const QJsonValue messages = reply.toObject().value(QStringLiteral("messages"));
    // A body that is no object reads as an empty one, so its missing array fails here like an
    // error does. Null means failure, an empty list means no messages.
    if (error || !messages.isArray())
        return std::nullopt;
    // The server lists a page newest first; ids are numbers, so their order is the messages' age.
    ConversationMessages::PublicList page = JurvanSDLibraryPublics::publicsWithArray(messages);
    // Compared as numbers because text order would put "100" before "99". An id that is no number
    // converts to 0 and sorts ahead of positive ones.
    std::stable_sort(page.begin(), page.end(), [](const auto &a, const auto &b) {
        return a->publicId.toLongLong() < b->publicId.toLongLong();
    });
    return page;
}
