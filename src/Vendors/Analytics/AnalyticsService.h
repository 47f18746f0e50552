#pragma once

#include <QMap>
#include <QString>

// The analytics service as screens see it: named page views, each timed from its begin to its
// end, and named events with text attributes. A real adapter wraps the vendor's library behind this interface. Calls arrive on the
// calling thread and return at once.
class AnalyticsService
{
public:
    virtual ~AnalyticsService() = default;

    virtual void beginLogPageView(const QString &pageName) = 0;
    virtual void endLogPageView(const QString &pageName) = 0;
    virtual void event(const QString &eventId, const QMap<QString, QString> &attributes) = 0;
};
