#include "Core/Model/Support/JVSDUtilities.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include "Core/Model/Context/CurrentAccount.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/DateFormatter.h"

namespace {

const QString &yuanSign = JVSDUtilities::YuanSign;

// Whole-text match; \d follows Unicode digits as the platform's predicates do.
bool matchesWhole(const QString &text, const QString &pattern)
{
    if (text.isNull())
        return false;
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::UseUnicodePropertiesOption);
    return expression.match(text).hasMatch();
}

QString effectiveFormat(const QString &format)
{
    return format.isEmpty() ? JVSDUtilities::defaultDateFormat : format;
}

QString groupedDigits(const QString &digits)
{
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return grouped;
}

// Currency style: at most `digits` fraction digits, zeros dropped down to two of them.
QString currencyDigits(double amount, unsigned digits)
{
    // Halves round to even, as the platform's currency formatter does.
    const double scale = std::pow(10.0, digits);
    if (amount * scale < 1e17)
        amount = std::nearbyint(amount * scale) / scale;
    QString number = QString::number(amount, 'f', int(digits));
    const unsigned minimumDigits = qMin(digits, 2u);
    qsizetype droppable = digits - minimumDigits;
    while (droppable-- > 0 && number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return number;
}

} // namespace

bool JVSDUtilities::isValidateEmail(const QString &text)
{
    return matchesWhole(text, QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}"));
}

bool JVSDUtilities::isValidateCellNumber(const QString &text)
{
    return matchesWhole(text, QStringLiteral("1\\d{10}"));
}

bool JVSDUtilities::isValidPhoneNumber(const QString &text)
{
    // Same language as "^(\d+[-\ ]?)+\d$" without its nested repetition, which backtracks
    // exponentially on long digit runs that fail at the end.
    return matchesWhole(text, QStringLiteral("\\d(?:[- ]?\\d)+"));
}

bool JVSDUtilities::isEmptyString(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool JVSDUtilities::isEmptyString(const QJsonValue &value)
{
    return !value.isString() || isEmptyString(value.toString());
}

bool JVSDUtilities::isNumericString(const QString &text)
{
    static const QRegularExpression nonDigit(QStringLiteral("\\D"),
                                             QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::UseUnicodePropertiesOption);
    return !text.contains(nonDigit);
}

bool JVSDUtilities::isSTTedComment(const QString &text)
{
    return !text.isEmpty() && text != QStringLiteral("语音评论");
}

bool JVSDUtilities::isValidInput(const QString &input, const JurvanFormField &field, QString *errorString)
{
    const auto refuse = [&](const QString &message) {
        if (errorString)
            *errorString = message.arg(field.title);
        return false;
    };
    const QString invalid = QStringLiteral("请输入有效%1");
    if (input.isEmpty())
        return field.optional || refuse(invalid);
    if (field.size > 0 && input.size() > field.size)
        return refuse(QStringLiteral("输入%1过长"));
    if ((field.fieldType == 1 && !isNumericString(input)) || (field.fieldType == 2 && !isValidateEmail(input)))
        return refuse(invalid);
    return true;
}

bool JVSDUtilities::isAnonymouseUser()
{
    const auto user = CurrentAccount::user();
    return !user || user->isAnoymous;
}

bool JVSDUtilities::isString(const QString &a, const QString &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b;
}

bool JVSDUtilities::isString(const QJsonValue &a, const QJsonValue &b)
{
    return isString(JurvanAPIUtil::stringOrNilOfData(a), JurvanAPIUtil::stringOrNilOfData(b));
}

bool JVSDUtilities::isNumber(const std::optional<double> &a, const std::optional<double> &b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

bool JVSDUtilities::isNumber(const QJsonValue &a, const QJsonValue &b)
{
    return isNumber(JurvanAPIUtil::numberOrNilOfData(a), JurvanAPIUtil::numberOrNilOfData(b));
}

bool JVSDUtilities::isDate(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && !b.isValid();
    return a == b;
}

QString JVSDUtilities::orNilText(const QString &text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}

QString JVSDUtilities::stringFromDate(const QDateTime &date, const QString &format)
{
    if (!date.isValid())
        return QString();
    return pf::DateFormatter(effectiveFormat(format)).stringFromDate(date);
}

QDateTime JVSDUtilities::dateFromString(const QString &text, const QString &format)
{
    if (text.isNull())
        return QDateTime();
    return pf::DateFormatter(effectiveFormat(format)).dateFromString(text);
}

QString JVSDUtilities::currencyStringWithPrice(double price, unsigned digits,
                                               bool usesGroupingSeparator)
{
    if (!std::isfinite(price))
        price = 0.0;
    const QString amount = currencyDigits(std::fabs(price), qMin(digits, 15u));
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? amount : amount.left(point);
    const QString fraction = point < 0 ? QString() : amount.mid(point);
    if (usesGroupingSeparator)
        whole = groupedDigits(whole);
    const bool negative = price < 0 && std::any_of(amount.begin(), amount.end(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    return (negative ? QStringLiteral("-") : QString()) + yuanSign + whole + fraction;
}

QString JVSDUtilities::currencyStringWithPrice(double price, unsigned digits)
{
    return currencyStringWithPrice(price, digits, false);
}

QString JVSDUtilities::currencyStringWithPrice(double price)
{
    return currencyStringWithPrice(price, 2);
}

double JVSDUtilities::priceFromPriceString(const QString &text)
{
    QString amount = text.startsWith(yuanSign) ? text.mid(yuanSign.size()) : text;
    static const QRegularExpression plainAmount(QStringLiteral("^-?[0-9,]*\\.?[0-9]*$"));
    if (!plainAmount.match(amount).hasMatch())
        return 0.0;
    amount.remove(QLatin1Char(','));
    bool ok = false;
    const double value = amount.toDouble(&ok);
    return ok ? value : 0.0;
}

QString JVSDUtilities::stringWithElements(const QVariantList &elements)
{
    QStringList texts;
    texts.reserve(elements.size());
    for (const QVariant &element : elements)
        texts << element.toString();
    return texts.join(QLatin1Char('+'));
}

QVariantList JVSDUtilities::arrayWithInsertObjects(const QVariantList &array, int index,
                                                   const QVariant &placeholder)
{
    QVariantList result;
    result.reserve(qMax(index, 0) + array.size());
    for (int i = 0; i < index; ++i)
        result << placeholder;
    result << array;
    return result;
}

QString JVSDUtilities::titleForQQApiURLObjectWithString(const QString &text)
{
    constexpr qsizetype limit = 128;
    if (text.size() <= limit)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(limit - 1);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return text.left(qMax<qsizetype>(graphemes.position(), 0)) + QStringLiteral("…");
}
