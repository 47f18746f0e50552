#include "Core/Config/WeiboStatusNotice.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/Model/JurvanClip.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QVariantMap>

void WeiboStatusNotice::post(const std::optional<QList<std::shared_ptr<JurvanClip>>> &clips)
{
    QVariantMap data;
    if (clips)
        data.insert(ClipsKey, CodingList::toVariantList(*clips));
    pf::NotificationCenter::defaultCenter().post(Name, QVariantMap{{QStringLiteral("data"), data}});
}

void WeiboStatusNotice::postWithoutObject()
{
    pf::NotificationCenter::defaultCenter().post(Name);
}
