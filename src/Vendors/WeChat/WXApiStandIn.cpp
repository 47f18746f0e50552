#include "Vendors/WeChat/WXApiStandIn.h"

#include <QMutexLocker>

bool WXApiStandIn::registerApp(const QString &appKey)
{
    if (appKey.trimmed().isEmpty())
        return false;
    QMutexLocker lock(&m_mutex);
    m_appKey = appKey;
    return true;
}

QString WXApiStandIn::registeredAppKey() const
{
    QMutexLocker lock(&m_mutex);
    return m_appKey;
}
