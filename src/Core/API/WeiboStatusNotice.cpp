/*
 * Both posts go out under the same name through the default center: one wraps its data in a map,
 * the other sends the name alone.
 */
#include "Core/API/WeiboStatusNotice.h"

#include "Platform/Foundation/NotificationCenter.h"

void WeiboStatusNotice::post(const QVariantMap &data)
{
    pf::NotificationCenter::defaultCenter().post(Name, QVariantMap{{QStringLiteral("data"), data}});
}

void WeiboStatusNotice::postWithoutObject()
{
    pf::NotificationCenter::defaultCenter().post(Name);
}
