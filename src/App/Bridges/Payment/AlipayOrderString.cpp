#include "App/Bridges/Payment/AlipayOrderString.h"

#include <QStringList>
#include <QVariantMap>

namespace {

QString orderFieldText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return QString();
    }
}

} // namespace

QList<QPair<QString, QString>> AlipayOrderString::pairsFromParams(const QVariantList &params)
{
    QList<QPair<QString, QString>> pairs;
    for (const QVariant &element : params) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap pair = element.toMap();
        const QString key = orderFieldText(pair.value(QStringLiteral("k")));
        const QString value = orderFieldText(pair.value(QStringLiteral("v")));
        if (!key.isEmpty() && !value.isNull())
            pairs.append({key, value});
    }
    return pairs;
}

QString AlipayOrderString::fromParams(const QVariantList &params)
{
    QStringList joined;
    for (const auto &[key, value] : pairsFromParams(params))
        joined.append(QStringLiteral("%1=\"%2\"").arg(key, value));
    return joined.join(QLatin1Char('&'));
}
