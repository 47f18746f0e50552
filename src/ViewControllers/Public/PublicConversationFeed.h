#pragma once

#include "Core/API/Community/ConversationPages.h"
#include "Core/API/Community/ConversationPoller.h"

#include <QString>

#include <functional>

// What keeps an open conversation's messages current: its pages (the first screenful, earlier
// pages, newer messages) and the poll that asks for news. Besides filling the messages it keeps
// the last message's id in the user defaults, marks the conversation read when news arrive and
// tells the badges. stop() is every exit path's: the poll ends and no reply of a request it
// started reaches anybody after it. GUI thread only.
class PublicConversationFeed
{
public:
    using Change = ConversationPages::Change;

    PublicConversationFeed(const QString &taskId, ConversationPages::Changed changed);

    const ConversationMessages &messages() const { return m_pages.messages(); }
    ConversationMessages &messages() { return m_pages.messages(); }
    ConversationPages &pages() { return m_pages; }
    ConversationPoller &poller() { return m_poller; }

    // The first screenful, then the poll.
    void start();
    void loadEarlier() { m_pages.loadEarlier(); }
    void loadNewer(const QString &afterId) { m_pages.loadNewer(afterId); }
    void stop();
    bool isStopped() const { return m_stopped; }
    // A send was confirmed: the poll returns to its fast phase and the last id follows.
    void sendConfirmed();

    // The id of the last message with a server id under the key of the current login and VIP
    // state; nothing known removes it.
    void storeLastId() const;

private:
    void pagesChanged(Change change);
    void newsArrived();
    void pollCounted(const QString &lastKnownId) const;

    QString m_taskId;
    ConversationPages::Changed m_changed;
    ConversationPages m_pages;
    ConversationPoller m_poller;
    bool m_stopped = false;
};
