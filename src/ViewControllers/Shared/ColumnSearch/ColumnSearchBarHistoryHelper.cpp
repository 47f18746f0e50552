/*
 * Keeps one list of searched texts in memory and moves it to and from the user defaults through a
 * queue that all the stores share. A load fixes the key, reads the list on the queue and hands it
 * back on the main queue, where it replaces the list in memory; saves send a copy the other way.
 * Adding and removing touch only the memory, so a change lasts only after a sync. The synchronous
 * variants work on the calling thread and send no notice.
 */
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelper.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/SerialQueue.h"
#include "Platform/Foundation/UserDefaults.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelperDelegate.h"

#include <utility>

namespace {

pf::SerialQueue &historyQueue()
{
    // One queue for every store object, so a load queued by one bar sees the saves that another
    // bar queued before it.
    static pf::SerialQueue queue;
    return queue;
}

// The way the platform writes a missing object into a format.
QString orNull(const QString &part)
{
    return part.isEmpty() ? QStringLiteral("(null)") : part;
}

} // namespace

ColumnSearchBarHistoryHelper::ColumnSearchBarHistoryHelper(QObject *parent) : QObject(parent)
{
    pf::NotificationCenter::defaultCenter().addObserver(this, JurvanSDLibraryAccount::NewUserDidStoreNotification,
                                                        [this](const pf::Notification &) {
                                                            // A notification that leaves the key unchanged must
                                                            // not reload, because the stored list would replace
                                                            // additions not saved yet.
                                                            if (userDefaultsKey() != m_key)
                                                                asyncReloadData();
                                                        });
    asyncReloadData();
}

ColumnSearchBarHistoryHelper::~ColumnSearchBarHistoryHelper()
{
    // The observer captured a bare pointer to this object, so it has to go before the object does.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

QString ColumnSearchBarHistoryHelper::userDefaultsKey()
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // The arg overload with several values fills all the places in one pass, so a percent sign
    // inside an id is not taken for a place.
    return QStringLiteral("%1_%2_%3_%4")
        .arg(KeyPrefix, orNull(BuildSettings::portalId()), orNull(WelmAppInfoManager::defaultManager().appId()),
             orNull(user ? user->userId : QString()));
}

QStringList ColumnSearchBarHistoryHelper::dataFromUserDefaults(const QString &key)
{
    const QVariant stored = pf::UserDefaults::standardUserDefaults().objectForKey(key);
    QStringList list;
    if (stored.typeId() != QMetaType::QVariantList)
        return list;
    // Entries that are not strings are skipped one by one, and the rest of the list survives.
    for (const QVariant &entry : stored.toList()) {
        if (entry.typeId() == QMetaType::QString)
            list.append(entry.toString());
    }
    return list;
}

void ColumnSearchBarHistoryHelper::setDataToUserDefaults(const QStringList &data, const QString &key)
{
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    // The texts go in as a QVariantList because dataFromUserDefaults checks for exactly that type.
    defaults.setObject(QVariant(data).toList(), key);
    defaults.synchronize();
}

void ColumnSearchBarHistoryHelper::setDelegate(ColumnSearchBarHistoryHelperDelegate *delegate)
{
    m_delegate = delegate;
    if (m_isDataLoaded)
        notifyLater([this](ColumnSearchBarHistoryHelperDelegate *d) { d->historyHelperDidLoadData(this); });
}

void ColumnSearchBarHistoryHelper::addHistory(const QString &text)
{
    // Trimming serves only this test: " a" is stored with its space and counts as a different text
    // from "a".
    if (text.trimmed().isEmpty())
        return;
    m_data.removeAll(text);
    m_data.prepend(text);
    // A search made before the stored list arrived goes in front of it when it does.
    if (!m_isDataLoaded)
        m_earlyAdditions.append(text);
}

void ColumnSearchBarHistoryHelper::removeHistory(const QVariant &entry)
{
    if (entry.typeId() != QMetaType::QString)
        return;
    const QString text = entry.toString();
    m_data.removeAll(text);
    // The notice goes out even when the list did not hold the text.
    notifyLater([this, text](ColumnSearchBarHistoryHelperDelegate *d) { d->historyHelperDidRemoveHistory(this, text); });
}

void ColumnSearchBarHistoryHelper::reloadData()
{
    m_isDataLoaded = false;
    m_key = userDefaultsKey();
    m_data = dataFromUserDefaults(m_key);
    m_isDataLoaded = true;
}

void ColumnSearchBarHistoryHelper::syncData()
{
    if (!m_key.isEmpty())
        setDataToUserDefaults(m_data, m_key);
}

void ColumnSearchBarHistoryHelper::cleanupData()
{
    m_data.clear();
    syncData();
}

void ColumnSearchBarHistoryHelper::asyncReloadData()
{
    m_isDataLoaded = false;
    m_earlyAdditions.clear();
    m_key = userDefaultsKey();
    const QString key = m_key;
    const quint64 generation = ++m_loadGeneration;
    // The object may be deleted while the work is queued, so the worker uses only copies and the
    // pointer is checked back on the main queue.
    QPointer<ColumnSearchBarHistoryHelper> self(this);
    historyQueue().async([self, key, generation] {
        const QStringList stored = dataFromUserDefaults(key);
        pf::MainQueue::post([self, stored, generation] {
            // If a second load starts before the first answers, the first returns with generation
            // 1 against a current 2 and is dropped.
            if (!self || generation != self->m_loadGeneration)
                return;
            self->m_data = stored;
            // Set before the replay, otherwise addHistory would record the same texts as early
            // additions again.
            self->m_isDataLoaded = true;
            const QStringList early = std::exchange(self->m_earlyAdditions, {});
            // Replayed oldest first so that the newest ends in front: stored a, b with early c,
            // then a, gives a, c, b.
            for (const QString &text : early)
                self->addHistory(text);
            if (self->m_delegate)
                self->m_delegate->historyHelperDidLoadData(self);
        });
    });
}

void ColumnSearchBarHistoryHelper::asyncSyncData()
{
    if (m_key.isEmpty())
        return;
    // List and key are copied together, so a change of user before the write cannot put this list
    // under another key.
    const QStringList snapshot = m_data;
    const QString key = m_key;
    QPointer<ColumnSearchBarHistoryHelper> self(this);
    historyQueue().async([self, snapshot, key] {
        setDataToUserDefaults(snapshot, key);
        pf::MainQueue::post([self] {
            if (self && self->m_delegate)
                self->m_delegate->historyHelperDidSyncData(self);
        });
    });
}

void ColumnSearchBarHistoryHelper::asyncCleanupData()
{
    m_data.clear();
    const QString key = m_key;
    QPointer<ColumnSearchBarHistoryHelper> self(this);
    historyQueue().async([self, key] {
        // Without a key nothing is written, yet the notice still follows, unlike in asyncSyncData.
        if (!key.isEmpty())
            setDataToUserDefaults({}, key);
        pf::MainQueue::post([self] {
            if (self && self->m_delegate)
                self->m_delegate->historyHelperDidCleanupAllData(self);
        });
    });
}

bool ColumnSearchBarHistoryHelper::waitForPendingWork(int milliseconds)
{
    return historyQueue().waitForDone(milliseconds);
}

void ColumnSearchBarHistoryHelper::notifyLater(const std::function<void(ColumnSearchBarHistoryHelperDelegate *)> &notice)
{
    QPointer<ColumnSearchBarHistoryHelper> self(this);
    // The delegate is looked up when the turn comes: one set in the meantime gets the notice, and
    // a cleared one gets none.
    pf::MainQueue::post([self, notice] {
        if (self && self->m_delegate)
            notice(self->m_delegate);
    });
}
