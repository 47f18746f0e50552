#include "Core/Model/RecordReader.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/Support/JVSDUtilities.h"

std::optional<QJsonObject> RecordReader::standardGuard(const QJsonValue &value)
{
    if (!value.isObject() || value.toObject().isEmpty())
        return std::nullopt;
    return value.toObject();
}

std::optional<QJsonObject> RecordReader::dictionaryGuard(const QJsonValue &value)
{
    return JurvanAPIUtil::dictionaryOrNilOfData(value);
}

QJsonObject RecordReader::unchecked(const QJsonValue &value)
{
    return value.toObject();
}

QJsonValue RecordReader::raw(const QString &key) const
{
    // Qt finds a Latin-1 key among the stored keys without converting each one it passes, which
    // a UTF-16 key costs; the keys records read are short ASCII names.
    constexpr qsizetype longest = 64;
    if (key.size() > longest)
        return m_dictionary.value(key);
    char latin1[longest];
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key.at(i).unicode();
        if (c >= 0x80)
            return m_dictionary.value(key);
        latin1[i] = char(c);
    }
    return m_dictionary.value(QLatin1StringView(latin1, key.size()));
}

bool RecordReader::isText(const QJsonValue &value, const QString &text)
{
    return JVSDUtilities::isString(stringOf(value), text);
}

QString RecordReader::stringOf(const QJsonValue &value)
{
    return JurvanAPIUtil::stringOrNilOfData(value);
}

std::optional<double> RecordReader::numberOf(const QJsonValue &value)
{
    return JurvanAPIUtil::numberOrNilOfData(value);
}

std::optional<QJsonArray> RecordReader::array(const QString &key) const
{
    return JurvanAPIUtil::arrayOrNilOfData(raw(key));
}

std::optional<QJsonObject> RecordReader::dictionary(const QString &key) const
{
    return JurvanAPIUtil::dictionaryOrNilOfData(raw(key));
}
