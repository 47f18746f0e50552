#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// Reads one server dictionary field by field with the typed readers and their conversions.
// Every reading gives nil, 0, NO or 0.0 for an absent key or a value of another kind.
class RecordReader
{
public:
    // Construction guards: the standard one (a dictionary with entries), one that accepts an
    // empty dictionary, and the unchecked one (anything else reads as an empty dictionary).
    static std::optional<QJsonObject> standardGuard(const QJsonValue &value);
    static std::optional<QJsonObject> dictionaryGuard(const QJsonValue &value);
    static QJsonObject unchecked(const QJsonValue &value);

    // The leading decimal integer / number of a text; 0 when there is none. Out-of-range
    // values saturate.
    static qint32 intValue(const QString &text);
    static qint64 integerValue(const QString &text);
    static float floatValue(const QString &text);
    static double doubleValue(const QString &text);
    static QDateTime epoch();
    // That many seconds after the epoch; the epoch for a time no date can hold.
    static QDateTime epochDate(double seconds);
    // The current time plus a number of seconds (kept within the range of dates).
    static QDateTime secondsFromNow(qint64 seconds);

    explicit RecordReader(const QJsonObject &dictionary) : m_dictionary(dictionary) {}

    const QJsonObject &dictionary() const { return m_dictionary; }
    bool contains(const QString &key) const { return m_dictionary.contains(key); }
    QJsonValue raw(const QString &key) const;

    QString string(const QString &key) const;
    std::optional<double> number(const QString &key) const;
    std::optional<QJsonArray> array(const QString &key) const;
    std::optional<QJsonObject> dictionary(const QString &key) const;

    qint32 numberToInt(const QString &key) const;
    qint64 numberToInteger(const QString &key) const;
    bool numberToBool(const QString &key) const;
    bool numberToPositive(const QString &key) const; // true only above 0
    qint32 stringToInt(const QString &key) const;
    float stringToFloat(const QString &key) const;

    // The number's decimal text, nil when the value is not a number.
    QString numberText(const QString &key) const;
    // A number id: the number's decimal text, "(null)" when the value is not a number.
    QString numberId(const QString &key) const;

    // A date that many seconds / milliseconds after the epoch; the epoch itself when absent.
    QDateTime epochSeconds(const QString &key) const;
    QDateTime epochMilliseconds(const QString &key) const;
    // Milliseconds cut to whole seconds (the fraction dropped); the epoch when absent.
    QDateTime epochWholeSecondsFromMilliseconds(const QString &key) const;

    // An id list sent as one text: split at each separator, nothing trimmed; nil for no text.
    std::optional<QStringList> idList(const QString &key, QChar separator) const;

    template <class T>
    std::shared_ptr<T> record(const QString &key) const
    {
        return T::fromDictionary(raw(key));
    }
    template <class T>
    std::optional<QList<std::shared_ptr<T>>> list(const QString &key) const;

private:
    QJsonObject m_dictionary;
};

// List builders: nil unless the value is an array; one record per element that builds, in order.
namespace RecordLists {

template <class T>
std::optional<QList<std::shared_ptr<T>>> listWithArray(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QList<std::shared_ptr<T>> records;
    records.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (auto record = T::fromDictionary(element))
            records.append(std::move(record));
    }
    return records;
}

} // namespace RecordLists

template <class T>
std::optional<QList<std::shared_ptr<T>>> RecordReader::list(const QString &key) const
{
    return RecordLists::listWithArray<T>(raw(key));
}
