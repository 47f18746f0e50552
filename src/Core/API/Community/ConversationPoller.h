#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/Foundation/Timer.h"

#include <QJsonValue>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pf {
class Error;
}

// The poll of one open conversation: asks the server for the user's newest message id on a
// timer that backs off (10 s for 20 counted replies, 30 s for 20 more, then 300 s) and asks the
// conversation to fetch what is newer than its last known message. Only good replies count
// towards the back-off; news in a slow phase returns to 10 s at once. Stopping or destroying it
// cancels the running poll, and a reply that still comes reaches nobody. GUI thread only.
class ConversationPoller
{
public:
    struct Hooks {
        // A newer-messages or first-page request is running: the tick is skipped.
        std::function<bool()> busy;
        // The id of the last message with a server id, null when none is known.
        std::function<QString()> lastKnownId;
        // The server has messages after this id.
        std::function<void(const QString &afterId)> fetchAfter;
        // A good reply was counted; the last known id it was compared with (null for none).
        std::function<void(const QString &lastKnownId)> counted;
    };

    static constexpr std::chrono::seconds FastInterval{10};
    static constexpr std::chrono::seconds SlowInterval{30};
    static constexpr std::chrono::seconds IdleInterval{300};

    explicit ConversationPoller(Hooks hooks);
    ~ConversationPoller();
    ConversationPoller(const ConversationPoller &) = delete;
    ConversationPoller &operator=(const ConversationPoller &) = delete;

    // The fast phase with the counter at 0, polling at once.
    void start();
    void stop();
    // Newer messages arrived or a send was confirmed: a slow phase returns to the fast one.
    void newsArrived();

    bool isRunning() const { return m_timer.isActive(); }
    std::chrono::seconds interval() const { return m_interval; }
    bool isPolling() const { return m_poll != nullptr; }

private:
    void schedule(std::chrono::seconds interval);
    void tick();
    void replied(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void countReply();
    void cancelPoll();

    Hooks m_hooks;
    pf::Timer m_timer;
    std::chrono::seconds m_interval{0};
    quint64 m_counter = 0;
    WelmRequestOperation::Ptr m_poll;
    // Replies hold it weakly: once the poller is gone or has cancelled, they are dropped.
    std::shared_ptr<int> m_pollToken;
};
