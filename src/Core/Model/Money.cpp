/*
 * Parses, rounds, prints and adds up money as whole cents. Text and floating-point input end in
 * fromRoundedCents, where an amount that cannot be held becomes 0, while overflowing arithmetic
 * stops at the qint64 limit instead. fromPriceText only strips the currency sign and commas, then
 * relies on fromText.
 */
#include "Core/Model/Money.h"

#include <cmath>
#include <limits>

#include <QRegularExpression>

namespace {

// Cents beyond this cannot be told apart by a double: such an amount is not a price.
constexpr double largestCents = 9.0e15;

} // namespace

Money Money::fromText(const QString &text)
{
    // Anchored at the start only, so trailing text is ignored: "12.5kg" reads as 12.50.
    static const QRegularExpression leadingNumber(
        QStringLiteral("^\\s*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+))(?:[eE]([+-]?[0-9]+))?"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    if (!match.hasMatch())
        return Money();
    // Shift the decimal point by two in the text itself, so "12.345" rounds from 1234.5 exactly
    // rather than from the double just below it.
    bool exponentRead = true;
    const qint64 exponent = match.hasCaptured(2) ? match.capturedView(2).toLongLong(&exponentRead) : 0;
    if (!exponentRead || std::llabs(exponent) > 1000)
        return Money();
    // The exponents are added: "1.5e3" becomes "1.5e5", which is 150000 cents or 1500.00.
    const QString shifted = match.captured(1) + QStringLiteral("e") + QString::number(exponent + 2);
    return fromRoundedCents(shifted.toDouble());
}

Money Money::fromPriceText(const QString &text)
{
    // Anchored at both ends, and commas must part groups of three, so "1,23" is no price.
    static const QRegularExpression price(QStringLiteral(
        "^\\s*([+-]?)\\s*[\\x{00A5}\\x{FFE5}]?\\s*([+-]?)((?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\\.[0-9]*)?|\\.[0-9]+)\\s*$"));
    const QRegularExpressionMatch match = price.match(text);
    // The pattern allows a sign in either place, but "-¥-3" with both gives 0.
    if (!match.hasMatch() || (!match.capturedView(1).isEmpty() && !match.capturedView(2).isEmpty()))
        return Money();
    const QString sign = match.captured(1) + match.captured(2);
    return fromText(sign + match.captured(3).remove(QLatin1Char(',')));
}

Money Money::fromDouble(double amount)
{
    return fromRoundedCents(amount * 100.0);
}

Money Money::fromRoundedCents(double cents)
{
    const double rounded = std::round(cents);
    // Checked before the cast, because converting NaN, infinity or an out-of-range double to
    // qint64 is undefined.
    if (!std::isfinite(rounded) || std::fabs(rounded) > largestCents)
        return Money();
    return Money(qint64(rounded));
}

QString Money::toText() const
{
    const qint64 whole = m_cents / 100;
    const qint64 fraction = std::abs(m_cents % 100);
    // Division truncates toward zero, so -5 cents has a whole part of 0 and loses its sign; it is
    // put back to print "-0.05". For -1234 the whole part, -12, already carries it.
    const QString sign = (m_cents < 0 && whole == 0) ? QStringLiteral("-") : QString();
    return sign + QString::number(whole) + QLatin1Char('.')
        + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
}

Money Money::saturated(bool negative)
{
    return Money(negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max());
}

Money operator+(Money a, Money b)
{
    qint64 sum = 0;
    // A sum overflows only when both sides have the same sign, so b alone tells which limit was
    // passed.
    if (qAddOverflow(a.m_cents, b.m_cents, &sum))
        return Money::saturated(b.m_cents < 0);
    return Money(sum);
}

Money operator-(Money a, Money b)
{
    qint64 difference = 0;
    // Here the direction is reversed: taking away a positive b can only pass the lower limit.
    if (qSubOverflow(a.m_cents, b.m_cents, &difference))
        return Money::saturated(b.m_cents > 0);
    return Money(difference);
}

Money Money::times(qint64 quantity) const
{
    qint64 product = 0;
    // Factors of unlike sign overflow downward, like signs upward.
    if (qMulOverflow(m_cents, quantity, &product))
        return saturated((m_cents < 0) != (quantity < 0));
    return Money(product);
}
