#include "Core/Config/SinaWeiboAuthStore.h"

#include "Core/Config/PerAppKey.h"
#include "Core/Config/SecretStore.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace {

const QString accessTokenKey = QStringLiteral("AccessTokenKey");
const QString expirationDateKey = QStringLiteral("ExpirationDateKey");
const QString userIdKey = QStringLiteral("UserIDKey");
const QString refreshTokenKey = QStringLiteral("refresh_token");

QString authTextOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Older versions wrote the expiry as a date; the secret store keeps seconds.
QDateTime dateOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    bool numeric = false;
    const qint64 seconds = value.toLongLong(&numeric);
    return numeric ? QDateTime::fromSecsSinceEpoch(seconds) : QDateTime();
}

SinaWeiboAuthData fromDictionary(const QVariantMap &dictionary)
{
    return {authTextOf(dictionary.value(accessTokenKey)), dateOf(dictionary.value(expirationDateKey)),
            authTextOf(dictionary.value(userIdKey)), authTextOf(dictionary.value(refreshTokenKey))};
}

QVariantMap toDictionary(const SinaWeiboAuthData &data)
{
    QVariantMap dictionary;
    const auto put = [&dictionary](const QString &key, const QString &value) {
        if (!value.isNull())
            dictionary.insert(key, value);
    };
    put(accessTokenKey, data.accessToken);
    if (data.expirationDate.isValid())
        dictionary.insert(expirationDateKey, data.expirationDate.toSecsSinceEpoch());
    put(userIdKey, data.userID);
    put(refreshTokenKey, data.refreshToken);
    return dictionary;
}

// Moves what an older version left in the defaults; empty when there is none.
SinaWeiboAuthData moveFromDefaults()
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    const QVariantMap legacy = defaults.dictionaryForKey(SinaWeiboAuthStore::key());
    if (legacy.isEmpty())
        return {};
    const SinaWeiboAuthData data = fromDictionary(legacy);
    if (!data.isEmpty())
        SinaWeiboAuthStore::store(data);
    defaults.removeObjectForKey(SinaWeiboAuthStore::key());
    defaults.synchronize();
    return data;
}

} // namespace

QString SinaWeiboAuthStore::key()
{
    return PerAppKey::forName(QStringLiteral("SinaWeiboAuthData"));
}

SinaWeiboAuthData SinaWeiboAuthStore::stored()
{
    const QString text = SecretStore::shared().secret(key());
    if (text.isNull())
        return moveFromDefaults();
    return fromDictionary(pf::JsonReader::readObject(text.toUtf8()).value_or(QJsonObject()).toVariantMap());
}

void SinaWeiboAuthStore::store(const SinaWeiboAuthData &data)
{
    if (data.isEmpty()) {
        remove();
        return;
    }
    const QJsonObject object = QJsonObject::fromVariantMap(toDictionary(data));
    SecretStore::shared().setSecret(key(), QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void SinaWeiboAuthStore::remove()
{
    SecretStore::shared().setSecret(key(), QString());
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    if (defaults.objectForKey(key()).isValid()) {
        defaults.removeObjectForKey(key());
        defaults.synchronize();
    }
}
