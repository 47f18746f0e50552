/*
 * Keeps a mutex-guarded list of observers and hands each posted notification to those whose name
 * and optional object match. Handlers run on the main thread: a post from there delivers before it
 * returns, one from elsewhere is queued. Observers go away on request or when their owner is
 * destroyed, through one watch per owner.
 */
#include "Platform/Foundation/NotificationCenter.h"

#include "Platform/Foundation/MainQueue.h"

#include <QMutexLocker>

#include <atomic>

namespace pf {

struct NotificationCenter::Observer
{
    QObject *ownerKey; // identity only; never dereferenced
    QPointer<QObject> owner;
    QString name;
    // No value accepts any object. A stored but invalid QVariant is still a filter and matches
    // only notifications without an object.
    std::optional<QVariant> object;
    Handler handler;
    // Atomic because deliver() reads it without holding the mutex.
    std::atomic<bool> removed = false;
};

NotificationCenter &NotificationCenter::defaultCenter()
{
    // Never destroyed: owners may outlive static destruction order.
    static NotificationCenter *center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(QObject *owner, const QString &name, Handler handler)
{
    add(owner, name, std::nullopt, std::move(handler));
}

void NotificationCenter::addObserver(QObject *owner, const QString &name, const QVariant &object, Handler handler)
{
    add(owner, name, object, std::move(handler));
}

void NotificationCenter::add(QObject *owner, const QString &name, std::optional<QVariant> object, Handler handler)
{
    if (!owner || !handler)
        return;
    auto observer = std::make_shared<Observer>();
    observer->ownerKey = owner;
    observer->owner = owner;
    observer->name = name;
    observer->object = std::move(object);
    observer->handler = std::move(handler);
    QMutexLocker locker(&m_mutex);
    m_observers.append(std::move(observer));
    watchOwner(owner);
}

void NotificationCenter::watchOwner(QObject *owner)
{
    // The caller must hold m_mutex. One connection serves all observers of an owner; a second
    // would overwrite the stored handle, and the first could no longer be disconnected.
    if (m_ownerWatches.contains(owner))
        return;
    m_ownerWatches.insert(owner, QObject::connect(owner, &QObject::destroyed, [this, owner] { removeObserver(owner); }));
}

void NotificationCenter::removeObserver(QObject *owner)
{
    // Matched by the raw key because QPointers to the owner are already cleared when its destroyed
    // signal arrives.
    removeWhere([owner](const Observer &observer) { return observer.ownerKey == owner; });
    QMutexLocker locker(&m_mutex);
    QObject::disconnect(m_ownerWatches.take(owner));
}

void NotificationCenter::removeObserver(QObject *owner, const QString &name)
{
    // The owner's watch stays in place, since it may have observers under other names.
    removeWhere([owner, &name](const Observer &observer) { return observer.ownerKey == owner && observer.name == name; });
}

void NotificationCenter::removeWhere(const std::function<bool(const Observer &)> &matches)
{
    QMutexLocker locker(&m_mutex);
    m_observers.removeIf([&matches](const std::shared_ptr<Observer> &observer) {
        if (!matches(*observer))
            return false;
        // A delivery in progress holds its own copy of the list; it must skip this one too.
        observer->removed = true;
        return true;
    });
}

void NotificationCenter::post(const QString &name, const QVariant &object, const QVariantMap &userInfo)
{
    post(Notification(name, object, userInfo));
}

void NotificationCenter::post(const Notification &notification)
{
    if (MainQueue::isMainThread())
        deliver(notification);
    else
        MainQueue::post([this, notification] { deliver(notification); });
}

void NotificationCenter::deliver(const Notification &notification)
{
    // Matches are copied under the lock and called after it is released, so handlers can add,
    // remove or post themselves. An observer added by a handler does not receive the notification
    // being delivered.
    QList<std::shared_ptr<Observer>> receivers;
    {
        QMutexLocker locker(&m_mutex);
        for (const auto &observer : m_observers) {
            if (observer->name == notification.name()
                && (!observer->object || notification.isAbout(*observer->object)))
                receivers.append(observer);
        }
    }
    for (const auto &observer : receivers) {
        // Tested again just before each call, because an earlier handler may have removed this
        // observer or destroyed its owner.
        if (!observer->removed && observer->owner)
            observer->handler(notification);
    }
}

} // namespace pf
