#pragma once

#include "Platform/Foundation/Notification.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace pf {

// Delivers named notifications to observers. Every observer has an owner object and goes away
// with it. Handlers always run on the main thread: a post there delivers synchronously, before
// post() returns; a post from another thread is delivered on the main queue.
class NotificationCenter
{
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    void addObserver(QObject *owner, const QString &name, Handler handler);
    // Only notifications about the given object (Notification::isAbout).
    void addObserver(QObject *owner, const QString &name, const QVariant &object, Handler handler);
    void removeObserver(QObject *owner);
    void removeObserver(QObject *owner, const QString &name);

    void post(const Notification &notification);
    void post(const QString &name, const QVariant &object = {}, const QVariantMap &userInfo = {});

private:
    struct Observer;

    NotificationCenter() = default;
    void add(QObject *owner, const QString &name, std::optional<QVariant> object, Handler handler);
    void deliver(const Notification &notification);
    void watchOwner(QObject *owner);
    void removeWhere(const std::function<bool(const Observer &)> &matches);

    QMutex m_mutex;
    QList<std::shared_ptr<Observer>> m_observers;
    QHash<QObject *, QMetaObject::Connection> m_ownerWatches;
};

} // namespace pf
