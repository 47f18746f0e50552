#pragma once

#include "Vendors/Analytics/AnalyticsService.h"

#include <QHash>
#include <QList>
#include <QMutex>

// Our own stand-in for the vendor's closed analytics library, which cannot be had here. It
// times page views in memory as such a library does before it reports them, and sends nothing
// anywhere: a view's time counts from its begin to the next end of the same page name; an end
// without a begin is dropped.
class AnalyticsStandIn : public AnalyticsService
{
public:
    struct PageView
    {
        QString pageName;
        qint64 milliseconds = 0;
    };
    struct Event
    {
        QString eventId;
        QMap<QString, QString> attributes;
    };

    void beginLogPageView(const QString &pageName) override;
    void endLogPageView(const QString &pageName) override;
    void event(const QString &eventId, const QMap<QString, QString> &attributes) override;

    // The latest finished views and events are kept, no more than this many of each.
    static constexpr qsizetype KeptPageViews = 200;

    // Finished views, oldest first.
    QList<PageView> finishedPageViews() const;
    bool isTiming(const QString &pageName) const;
    // Events, oldest first.
    QList<Event> events() const;

private:
    mutable QMutex m_mutex;
    QHash<QString, qint64> m_started;
    QList<PageView> m_finished;
    QList<Event> m_events;
};
