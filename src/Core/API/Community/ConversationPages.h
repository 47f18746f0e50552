#pragma once

#include "Core/API/Community/ConversationMessages.h"
#include "Core/API/Transport/WelmRequestOperation.h"

#include <QJsonValue>

#include <functional>
#include <memory>
#include <optional>

namespace pf {
class Error;
}

// Fills one conversation's messages: the first screenful (from the archive when it holds any,
// else the server's first page), earlier pages before the first shown message (the archive
// first, the server when it has nothing before that id) and newer messages after an id. Each of
// the three requests runs once at a time; destroying the pages cancels them and drops their
// replies, as cancelAll() does. GUI thread only.
class ConversationPages
{
public:
    enum class Change {
        FirstPage,     // the messages were set
        FirstFailed,   // the first page could not be had ("获取数据失败")
        EarlierPage,   // messages were inserted above
        NoMoreEarlier, // the server has nothing earlier; no further requests ("没有更早的数据了")
        NewerMessages, // messages were merged at the end
    };
    using Changed = std::function<void(Change change)>;

    ConversationPages(const QString &taskId, Changed changed);
    ~ConversationPages();
    ConversationPages(const ConversationPages &) = delete;
    ConversationPages &operator=(const ConversationPages &) = delete;

    const ConversationMessages &messages() const { return m_messages; }
    ConversationMessages &messages() { return m_messages; }

    void loadFirst();
    // Nothing happens without a shown message, while an earlier page loads or once the server
    // had nothing earlier.
    void loadEarlier();
    void loadNewer(const QString &afterId);
    // A first page or newer messages are being fetched (the poll waits for them).
    bool isFetching() const;
    // Leaving: every running request is cancelled and its reply dropped; the messages stay.
    void cancelAll();

private:
    using Reply = std::function<void(const QJsonValue &, const std::optional<pf::Error> &)>;
    struct Slot {
        WelmRequestOperation::Ptr operation;
        std::shared_ptr<int> token;
    };

    static Reply replyTo(Slot &slot, Reply handle);
    static void cancel(Slot &slot);
    // The reply's "messages", parsed and archived; null for a failed reply.
    static std::optional<ConversationMessages::PublicList> messagesOf(const QJsonValue &reply,
                                                                       const std::optional<pf::Error> &error);

    QString m_taskId;
    Changed m_changed;
    ConversationMessages m_messages;
    Slot m_first;
    Slot m_earlier;
    Slot m_newer;
    bool m_noMoreEarlier = false;
};
