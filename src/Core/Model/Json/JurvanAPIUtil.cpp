#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QUrl>

#include "Core/Model/Json/JsonNumber.h"
#include "Platform/Foundation/DeviceIdentifier.h"

QString JurvanAPIUtil::stringOrNilOfData(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        // Integers keep all 64 bits of an id that a double could not hold.
        const QVariant number = value.toVariant();
        if (number.typeId() == QMetaType::LongLong)
            return QString::number(number.toLongLong());
        return JsonNumber::text(value.toDouble());
    }
    default:
        return QString();
    }
}

std::optional<QJsonArray> JurvanAPIUtil::arrayOrNilOfData(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    return value.toArray();
}

std::optional<QJsonObject> JurvanAPIUtil::dictionaryOrNilOfData(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

std::optional<double> JurvanAPIUtil::numberOrNilOfData(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? 1.0 : 0.0;
    if (value.isDouble())
        return value.toDouble();
    return std::nullopt;
}

QString JurvanAPIUtil::encodeUrl(const QVariant &value)
{
    const QString text = value.isNull() ? QString() : value.toString();
    if (text.isEmpty())
        return QStringLiteral(""); // the empty text, not nil
    // Characters that may stand in a URL stay, except the 13 that break a query value.
    static const QByteArray keep = "_.!~*()/#@$,[]";
    static const QByteArray alsoEscape = "-";
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(keep, alsoEscape));
}

bool JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(const QJsonValue &reply)
{
    return isEnvelopeEntryZero(reply, QStringLiteral("code"));
}

bool JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(const QJsonValue &reply)
{
    return isEnvelopeEntryZero(reply, QStringLiteral("result"));
}

QString JurvanAPIUtil::defaultUniqueIdentifier()
{
    return pf::DeviceIdentifier::value();
}

bool JurvanAPIUtil::isValidHost(const QString &host)
{
    const QUrl url(QStringLiteral("http://%1/api").arg(host), QUrl::StrictMode);
    return url.isValid();
}

bool JurvanAPIUtil::isEnvelopeEntryZero(const QJsonValue &reply, const QString &key)
{
    if (!reply.isObject())
        return false;
    const std::optional<double> entry = numberOrNilOfData(reply.toObject().value(key));
    return entry && *entry == 0.0;
}
