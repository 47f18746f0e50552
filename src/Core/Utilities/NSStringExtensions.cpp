/*
 * Formats digits, prices and time spans for display. The phone and bank card masks share one
 * routine and differ only in how many leading characters they keep. A price, given as a double or
 * as Money, becomes either one text or three parts: what stands before the digits, the whole part
 * with its separator, and the fraction. A time span is split into calendar days in the shared
 * calendar's time zone before the rest is divided into hours, minutes and seconds.
 */
#include "Core/Utilities/NSStringExtensions.h"

#include "Core/Utilities/DecimalText.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Utilities/UtilHelper.h"

#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>

namespace {

struct TimeParts
{
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
};

// Whole calendar days first (a day across a time change is still one day), then the rest.
TimeParts partsBetween(const QDateTime &start, const QDateTime &end)
{
    // Counting midnights never gives fewer whole days than have passed, only more.
    qint64 days = start.daysTo(end);
    // From 23:00 to 01:00 the next day one midnight is counted, but start plus one day is past the
    // end, so days drops to 0 and two hours remain. The other branch does the same for an end
    // before the start.
    if (start <= end) {
        while (days > 0 && start.addDays(days) > end)
            --days;
    } else {
        while (days < 0 && start.addDays(days) < end)
            ++days;
    }
    // A rest of 7325 seconds gives 2 hours, 2 minutes and 5 seconds. Division truncates towards
    // zero, so when the end comes first no part is positive.
    const qint64 rest = start.addDays(days).secsTo(end);
    return {days, rest / 3600, rest % 3600 / 60, rest % 60};
}

} // namespace

QString NSStringExtensions::alphanumeric(const QString &text)
{
    // With Unicode properties on, digits of other scripts, such as full-width ones, count as
    // digits and stay; letters are removed.
    static const QRegularExpression nonDigit(QStringLiteral("\\D"), QRegularExpression::CaseInsensitiveOption
                                                                        | QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(nonDigit);
}

QString NSStringExtensions::stringByReplacingWithMask(const QString &text, const QString &mask)
{
    return mask.repeated(text.size());
}

QString NSStringExtensions::stringByReservingPredigits(const QString &text, qint64 predigits, qint64 postdigits,
                                                       const QString &mask)
{
    const qint64 length = text.size();
    if (length == 0)
        return text;
    // The front is served first and the back gets what is left. Keeping 3 and 4, 11 characters
    // have 4 masked and 8 have 1, while 7 or fewer have nothing in between and come back
    // unchanged.
    const qint64 front = std::clamp<qint64>(predigits, 0, length);
    const qint64 remaining = length - front;
    const qint64 back = std::clamp<qint64>(postdigits, 0, remaining);
    if (remaining == back)
        return text;
    return QString(text).replace(front, remaining - back, mask.repeated(remaining - back));
}

QString NSStringExtensions::maskedStringForPhone(const QString &text)
{
    return stringByReservingPredigits(text, 3, 4, QStringLiteral("*"));
}

QString NSStringExtensions::maskedStringForBankCard(const QString &text)
{
    return stringByReservingPredigits(text, 4, 4, QStringLiteral("*"));
}

QString NSStringExtensions::stringWithPrice(double price)
{
    return DecimalText::fixed(price, 2);
}

QString NSStringExtensions::stringWithPrice(Money price)
{
    return price.toText();
}

QString NSStringExtensions::stringOfRemainingTimeWithStartDate(const QDateTime &start, const QDateTime &end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    // Both ends are moved to one zone because the day count depends on local dates.
    const QTimeZone zone = UtilHelper::sharedCalendar().timeZone;
    const TimeParts parts = partsBetween(start.toTimeZone(zone), end.toTimeZone(zone));
    return QStringLiteral("%1天%2小时%3分%4秒").arg(parts.days).arg(parts.hours).arg(parts.minutes).arg(parts.seconds);
}

QStringList NSStringExtensions::componentsForPrice(double price)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    static const QRegularExpression nonDigit(QStringLiteral("\\D"));
    const QString text = JVSDUtilities::currencyStringWithPrice(price);
    const qsizetype numberStart = text.indexOf(digit);
    if (numberStart < 0) {
        qWarning().noquote() << QStringLiteral("There must be something wrong: <symb: nil, int: nil, frac: nil>");
        return {};
    }
    const QString number = text.mid(numberStart);
    // The first non-digit ends the whole part and stays with it, so "12.50" splits into "12." and
    // "50".
    const qsizetype separator = number.indexOf(nonDigit);
    const QString whole = separator < 0 ? QString() : number.left(separator + 1);
    const QString fraction = separator < 0 ? number : number.mid(separator + 1);
    return {text.left(numberStart), whole, fraction};
}

QStringList NSStringExtensions::componentsForPrice(Money price)
{
    const QString text = price.toText();
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    // The minus is taken off first so that it can stand before the currency sign: "-12.50" gives a
    // minus with YuanSign, then "12." and "50".
    const QString sign = (negative ? QStringLiteral("-") : QString()) + JVSDUtilities::YuanSign;
    // Without a point the index is -1, so the second part is empty and the digits all go to the
    // third.
    return {sign, digits.left(point + 1), digits.mid(point + 1)};
}
