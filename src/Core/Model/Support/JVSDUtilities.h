#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantList>

class JurvanFormField;

// App-wide validation, nil-safe comparison and formatting. The comparisons are what records use
// in their equality tests: two absent values are equal, one absent value is not.
class JVSDUtilities
{
public:
    JVSDUtilities() = delete;

    static bool isValidateEmail(const QString &text);
    static bool isValidateCellNumber(const QString &text);
    static bool isValidPhoneNumber(const QString &text);
    // True for nil and for text that is empty once blanks and line breaks are trimmed.
    static bool isEmptyString(const QString &text);
    // True for anything that is not text, else as above.
    static bool isEmptyString(const QJsonValue &value);
    static bool isNumericString(const QString &text);
    // A written comment: non-empty and not the stand-in text of a voice comment.
    static bool isSTTedComment(const QString &text);
    // The input suits the form field (required, length, digits or e-mail); when it does not,
    // the message for the user is placed in errorString (when given).
    static bool isValidInput(const QString &input, const JurvanFormField &field, QString *errorString);
    // No current user, or the anonymous device user. GUI thread.
    static bool isAnonymouseUser();

    // Nil-safe equality. Values from JSON are read with the string or number reader first.
    static bool isString(const QString &a, const QString &b);
    static bool isString(const QJsonValue &a, const QJsonValue &b);
    static bool isNumber(const std::optional<double> &a, const std::optional<double> &b);
    static bool isNumber(const QJsonValue &a, const QJsonValue &b);
    static bool isDate(const QDateTime &a, const QDateTime &b);
    template <class T>
    static bool isClass(const std::shared_ptr<T> &a, const std::shared_ptr<T> &b);
    template <class T>
    static bool isClass(const std::optional<QList<std::shared_ptr<T>>> &a,
                        const std::optional<QList<std::shared_ptr<T>>> &b);

    // Unicode date patterns in the device's locale and time zone; a null or empty format means
    // "yyyy-MM-dd HH:mm:ss".
    static QString stringFromDate(const QDateTime &date, const QString &format);
    static QDateTime dateFromString(const QString &text, const QString &format);
    // A nil text as "(null)", which is how the server has always received a missing value.
    static QString orNilText(const QString &text);

    // A date without its time, as records write one.
    static inline const QString DayFormat = QStringLiteral("yyyy-MM-dd");

    static inline const QString YuanSign = QStringLiteral("\uFFE5");

    // The yuan sign, then the amount with at most `digits` fraction digits (at least 2 when
    // digits allow). Stateless, so callable from any thread.
    static QString currencyStringWithPrice(double price, unsigned digits, bool usesGroupingSeparator);
    static QString currencyStringWithPrice(double price, unsigned digits);
    static QString currencyStringWithPrice(double price);
    // The amount of a price text with or without the yuan sign; 0 when it cannot be read.
    static double priceFromPriceString(const QString &text);

    static QString stringWithElements(const QVariantList &elements);
    static QVariantList arrayWithInsertObjects(const QVariantList &array, int index,
                                               const QVariant &placeholder);
    // At most 128 characters; a longer text is cut to 127 and "…" (never inside a character).
    static QString titleForQQApiURLObjectWithString(const QString &text);

    static inline const QString defaultDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
};

template <class T>
bool JVSDUtilities::isClass(const std::shared_ptr<T> &a, const std::shared_ptr<T> &b)
{
    if (!a || !b)
        return !a && !b;
    return a == b || *a == *b;
}

template <class T>
bool JVSDUtilities::isClass(const std::optional<QList<std::shared_ptr<T>>> &a,
                            const std::optional<QList<std::shared_ptr<T>>> &b)
{
    if (!a || !b)
        return !a && !b;
    if (a->size() != b->size())
        return false;
    for (qsizetype i = 0; i < a->size(); ++i) {
        if (!isClass(a->at(i), b->at(i)))
            return false;
    }
    return true;
}
