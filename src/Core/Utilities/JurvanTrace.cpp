/*
 * Keeps one process-wide analytics service behind a mutex and forwards page views and events to
 * it, taking the lock only to copy or replace the pointer, so that the service's own methods run
 * outside it.
 */
#include "Core/Utilities/JurvanTrace.h"

#include "Vendors/Analytics/AnalyticsStandIn.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct ServiceSlot
{
    QMutex mutex;
    std::shared_ptr<AnalyticsService> service = std::make_shared<AnalyticsStandIn>();
};

ServiceSlot &slot()
{
    static ServiceSlot shared;
    return shared;
}

} // namespace

std::shared_ptr<AnalyticsService> JurvanTrace::analyticsService()
{
    // The returned copy shares ownership, so a service replaced by another thread stays alive
    // until the call using it has finished.
    QMutexLocker lock(&slot().mutex);
    return slot().service;
}

void JurvanTrace::setAnalyticsService(std::shared_ptr<AnalyticsService> service)
{
    QMutexLocker lock(&slot().mutex);
    slot().service = std::move(service);
}

void JurvanTrace::beginLog(const QString &pageName)
{
    if (const auto service = analyticsService())
        service->beginLogPageView(pageName);
}

void JurvanTrace::endLog(const QString &pageName)
{
    if (const auto service = analyticsService())
        service->endLogPageView(pageName);
}

void JurvanTrace::event(const QString &eventId, const QMap<QString, QString> &attributes)
{
    if (const auto service = analyticsService())
        service->event(eventId, attributes);
}
