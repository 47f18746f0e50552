/*
 * Joins a conversation's pages to its poller. The poller's hooks ask the pages for the last id and
 * for newer messages, and what the pages load comes back through pagesChanged. News then stores
 * the last id, informs the poller, marks the conversation read and posts the count notification
 * before the owner's callback runs.
 */
#include "ViewControllers/Public/PublicConversationFeed.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "ViewControllers/Public/PublicConversationRules.h"

// The callbacks capture this, so the object must stay at one address. m_pages is declared before
// m_poller, so it exists when the hooks are made and outlives the poller on destruction.
PublicConversationFeed::PublicConversationFeed(const QString &taskId, ConversationPages::Changed changed)
    : m_taskId(taskId),
      m_changed(std::move(changed)),
      m_pages(taskId, [this](Change change) { pagesChanged(change); }),
      m_poller(ConversationPoller::Hooks{
          [this] { return m_pages.isFetching(); }, [this] { return m_pages.messages().lastServerId(); },
          [this](const QString &afterId) { m_pages.loadNewer(afterId); },
          [this](const QString &lastKnownId) { pollCounted(lastKnownId); }})
{
}

void PublicConversationFeed::start()
{
    m_stopped = false;
    m_pages.loadFirst();
    m_poller.start();
}

void PublicConversationFeed::stop()
{
    // Set before the requests are cancelled, so a callback run during the cancelling already sees
    // isStopped() as true.
    m_stopped = true;
    m_poller.stop();
    m_pages.cancelAll();
}

void PublicConversationFeed::sendConfirmed()
{
    storeLastId();
    m_poller.newsArrived();
}

void PublicConversationFeed::pagesChanged(Change change)
{
    if (change == Change::FirstPage)
        storeLastId();
    else if (change == Change::NewerMessages)
        newsArrived();
    if (m_changed)
        m_changed(change);
}

void PublicConversationFeed::newsArrived()
{
    storeLastId();
    m_poller.newsArrived();
    JurvanNotificationCenter::defaultCenter().setTaskMessageHasRead(m_taskId);
    pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification, QVariant(),
                                                 {{QStringLiteral("taskId"), m_taskId}});
}

// The badges look again once this conversation has caught up with the newest message the app
// was told of.
void PublicConversationFeed::pollCounted(const QString &lastKnownId) const
{
    if (lastKnownId.isNull())
        return;
    // Ids are compared as numbers, since as text "9" would sort after "10". An id that does not
    // parse counts as 0.
    if (lastKnownId.toLongLong() >= JurvanAppStatus::sharedInstance().lastMPId.toLongLong())
        pf::NotificationCenter::defaultCenter().post(ClipCountsDidChangeNotification, QStringLiteral("0"));
}

void PublicConversationFeed::storeLastId() const
{
    const QString key = PublicConversationRules::lastIdKey(WelmAppInfoManager::defaultManager().loginType(),
                                                           JurvanAppStatus::sharedInstance().isVipNow());
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(m_pages.messages().lastServerId(), key);
    defaults.synchronize();
}
