#include "Core/Config/ConfigDictionary.h"

#include "Platform/Foundation/PropertyList.h"

#include <QLocale>
#include <QMetaType>

QString ConfigDictionary::text(const QString &key) const
{
    const QVariant value = m_values.value(key);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return {};
    }
}

bool ConfigDictionary::isOn(const QString &key) const
{
    return text(key) == QLatin1String("1");
}

qint32 ConfigDictionary::loginType(const QString &key) const
{
    return text(key) == QLatin1String("0") ? 0 : 1;
}

bool ConfigDictionary::boolValue(const QString &key) const
{
    return boolValueOfText(text(key));
}

bool ConfigDictionary::boolValueOfText(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    if (at < text.size() && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
        ++at;
    while (at < text.size() && text.at(at) == QLatin1Char('0'))
        ++at;
    if (at >= text.size())
        return false;
    const QChar first = text.at(at);
    return QStringLiteral("YyTt123456789").contains(first);
}

std::optional<QVariantMap> ConfigDictionary::readFile(const QString &path)
{
    const QVariant plist = pf::PropertyList::readFile(path);
    if (plist.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return plist.toMap();
}
