/*
 * Compares the server's newest message id with the conversation's last known one and asks for a
 * fetch when they differ. tick() sends the request, replied() judges the answer and countReply()
 * stretches the interval; the messages themselves are fetched by the hook's owner.
 */
#include "Core/API/Community/ConversationPoller.h"

#include "Core/API/Community/JurvanSDLibraryPublics.h"

#include <QJsonObject>

namespace {

constexpr quint64 RepliesPerPhase = 20;

} // namespace

ConversationPoller::ConversationPoller(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

ConversationPoller::~ConversationPoller()
{
    stop();
}

void ConversationPoller::start()
{
    m_counter = 0;
    schedule(FastInterval);
    tick();
}

void ConversationPoller::stop()
{
    m_timer.stop();
    cancelPoll();
}

void ConversationPoller::newsArrived()
{
    // In the fast phase the counter runs on, so news there does not prolong it. A stopped poller
    // stays stopped.
    if (m_timer.isActive() && m_interval >= SlowInterval)
        start();
}

void ConversationPoller::schedule(std::chrono::seconds interval)
{
    m_interval = interval;
    m_timer.start(interval, true, [this] { tick(); });
}

void ConversationPoller::tick()
{
    // A skipped tick is not counted and leaves the timer as it is.
    if (isPolling() || (m_hooks.busy && m_hooks.busy()))
        return;
    m_pollToken = std::make_shared<int>();
    const std::weak_ptr<int> token = m_pollToken;
    m_poll = JurvanSDLibraryPublics::getPublicLatestWithCompletionBlock(
        [this, token](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            if (!token.expired())
                replied(reply, error);
        });
}

void ConversationPoller::replied(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // Cleared before the hooks run, so that a hook calling newsArrived() can start a new poll at
    // once.
    m_poll.reset();
    m_pollToken.reset();
    const QJsonValue last = reply.toObject().value(QStringLiteral("last"));
    if (error || !last.isDouble())
        return;
    // A number with a fraction falls back to the truncated double: 12.5 gives 12.
    const qint64 newest = last.toInteger(qint64(last.toDouble()));
    const QString known = m_hooks.lastKnownId ? m_hooks.lastKnownId() : QString();
    if (!known.isNull() && newest >= 1 && known != QString::number(newest) && m_hooks.fetchAfter)
        m_hooks.fetchAfter(known);
    countReply();
    if (m_hooks.counted)
        m_hooks.counted(known);
}

void ConversationPoller::countReply()
{
    // The value before the increment is compared: the 20th counted reply sees 19 and slows the
    // timer to 30 s, the 40th sees 39 and slows it to 300 s.
    const quint64 counted = m_counter++;
    if (counted == RepliesPerPhase - 1)
        schedule(SlowInterval);
    else if (counted == 2 * RepliesPerPhase - 1)
        schedule(IdleInterval);
}

void ConversationPoller::cancelPoll()
{
    // The token goes first, so a completion called from within cancel() is already ignored.
    m_pollToken.reset();
    if (const auto poll = std::exchange(m_poll, nullptr))
        poll->cancel();
}
