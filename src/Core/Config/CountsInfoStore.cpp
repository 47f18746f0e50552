#include "Core/Config/CountsInfoStore.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/Context/CurrentAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QJsonArray>
#include <QVariantList>
#include <QVariantMap>

namespace {

QVariant storableValue(const QJsonValue &value);

QVariantMap storableMap(const QJsonObject &object)
{
    QVariantMap map;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QVariant value = storableValue(it.value());
        if (value.isValid())
            map.insert(it.key(), value);
    }
    return map;
}

QVariant storableValue(const QJsonValue &value)
{
    if (value.isObject())
        return storableMap(value.toObject());
    if (value.isArray()) {
        QVariantList list;
        for (const QJsonValue &element : value.toArray()) {
            const QVariant stored = storableValue(element);
            if (stored.isValid())
                list.append(stored);
        }
        return list;
    }
    if (value.isNull() || value.isUndefined())
        return QVariant();
    return value.toVariant();
}

} // namespace

QJsonObject CountsInfoStore::read(const QString &prefix)
{
    return QJsonObject::fromVariantMap(pf::UserDefaults::standardUserDefaults().dictionaryForKey(key(prefix)));
}

void CountsInfoStore::write(const QJsonObject &counts, const QString &prefix)
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(storableMap(counts), key(prefix));
    defaults.synchronize();
}

QString CountsInfoStore::key(const QString &prefix)
{
    const auto user = CurrentAccount::user();
    return prefix + JVSDUtilities::orNilText(user ? user->userId : QString()) + QLatin1Char('_')
        + JVSDUtilities::orNilText(WelmAppInfoManager::defaultManager().appId());
}
