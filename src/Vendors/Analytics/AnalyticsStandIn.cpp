#include "Vendors/Analytics/AnalyticsStandIn.h"

#include "Platform/Foundation/Clock.h"

#include <QMutexLocker>

void AnalyticsStandIn::beginLogPageView(const QString &pageName)
{
    QMutexLocker lock(&m_mutex);
    m_started.insert(pageName, pf::Clock::now().toMSecsSinceEpoch());
}

void AnalyticsStandIn::endLogPageView(const QString &pageName)
{
    const qint64 now = pf::Clock::now().toMSecsSinceEpoch();
    QMutexLocker lock(&m_mutex);
    const auto started = m_started.constFind(pageName);
    if (started == m_started.cend())
        return;
    m_finished.append({pageName, now - *started});
    if (m_finished.size() > KeptPageViews)
        m_finished.removeFirst();
    m_started.erase(started);
}

QList<AnalyticsStandIn::PageView> AnalyticsStandIn::finishedPageViews() const
{
    QMutexLocker lock(&m_mutex);
    return m_finished;
}

bool AnalyticsStandIn::isTiming(const QString &pageName) const
{
    QMutexLocker lock(&m_mutex);
    return m_started.contains(pageName);
}

void AnalyticsStandIn::event(const QString &eventId, const QMap<QString, QString> &attributes)
{
    QMutexLocker lock(&m_mutex);
    m_events.append({eventId, attributes});
    if (m_events.size() > KeptPageViews)
        m_events.removeFirst();
}

QList<AnalyticsStandIn::Event> AnalyticsStandIn::events() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}
