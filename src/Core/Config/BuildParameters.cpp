#include "Core/Config/BuildParameters.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonArray>
#include <QJsonDocument>

std::optional<BuildParameters> BuildParameters::from(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    return BuildParameters(value.toObject());
}

QString BuildParameters::text(const QString &key) const
{
    return description(m_values.value(key));
}

QString BuildParameters::stringOrNil(const QString &key) const
{
    return JurvanAPIUtil::stringOrNilOfData(m_values.value(key));
}

std::optional<BuildParameters> BuildParameters::runtime() const
{
    return from(m_values.value(QStringLiteral("runtime")));
}

QString BuildParameters::description(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
        return {};
    case QJsonValue::Null:
        return QStringLiteral("<null>");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return JurvanAPIUtil::stringOrNilOfData(value);
    }
}
