#pragma once

#include <optional>

#include <QChar>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/RecordTexts.h"

// The typed readings of one server dictionary, written once for every kind of reader: a reader
// answers raw(key), and its static stringOf(value), numberOf(value) and jsonOf(value) give a
// value's text, number and Qt JSON value as the JSON readers do; everything else is read
// through them. Every reading gives nil,
// 0, NO or 0.0 for an absent key or a value of another kind.
template <class Reader>
class RecordConversions : public RecordTexts
{
public:
    QString string(const QString &key) const { return Reader::stringOf(self().raw(key)); }
    std::optional<double> number(const QString &key) const { return Reader::numberOf(self().raw(key)); }
    // The value as Qt's JSON, for records that keep it or readers that take it so.
    QJsonValue json(const QString &key) const { return Reader::jsonOf(self().raw(key)); }

    qint32 numberToInt(const QString &key) const { return JsonNumber::toInt32(number(key).value_or(0.0)); }
    qint64 numberToInteger(const QString &key) const { return JsonNumber::toInt64(number(key).value_or(0.0)); }
    bool numberToBool(const QString &key) const { return number(key).value_or(0.0) != 0.0; }
    bool numberToPositive(const QString &key) const { return numberToInt(key) > 0; } // true only above 0
    qint32 stringToInt(const QString &key) const
    {
        return self().withText(key, [](QStringView text) { return RecordTexts::intValue(text); });
    }
    float stringToFloat(const QString &key) const
    {
        return self().withText(key, [](QStringView text) { return RecordTexts::floatValue(text); });
    }
    // What read makes of the value's text (string's reading; a null view for nil). A reader may
    // lend the text from its own storage for just that call.
    template <class Read>
    auto withText(const QString &key, Read read) const
    {
        return read(QStringView(string(key)));
    }

    // The number's decimal text, nil when the value is not a number.
    QString numberText(const QString &key) const
    {
        const auto value = self().raw(key);
        return Reader::numberOf(value) ? Reader::stringOf(value) : QString();
    }
    // A number id: the number's decimal text, "(null)" when the value is not a number.
    QString numberId(const QString &key) const
    {
        const QString text = numberText(key);
        return text.isNull() ? QStringLiteral("(null)") : text;
    }

    // A date that many seconds / milliseconds after the epoch; the epoch itself when absent.
    QDateTime epochSeconds(const QString &key) const { return RecordTexts::epochDate(number(key).value_or(0.0)); }
    QDateTime epochMilliseconds(const QString &key) const
    {
        return RecordTexts::epochDate(number(key).value_or(0.0) / 1000.0);
    }
    // Milliseconds cut to whole seconds (the fraction dropped); the epoch when absent.
    QDateTime epochWholeSecondsFromMilliseconds(const QString &key) const
    {
        return RecordTexts::epochDate(double(JsonNumber::toInt64(number(key).value_or(0.0)) / 1000));
    }

    // An id list sent as one text: split at each separator, nothing trimmed; nil for no text.
    std::optional<QStringList> idList(const QString &key, QChar separator) const
    {
        const QString text = string(key);
        if (text.isEmpty())
            return std::nullopt;
        return text.split(separator);
    }

private:
    const Reader &self() const { return static_cast<const Reader &>(*this); }
};
