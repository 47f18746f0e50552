#pragma once

#include <QString>
#include <QtGlobal>

// An amount of money in whole cents, so that prices, totals and discounts stay exact with two
// decimals where a float would drift. The server sends amounts as decimal text or numbers; the
// device archives keep them as floats, which convert back to the nearest cent.
class Money
{
public:
    constexpr Money() = default;

    static constexpr Money fromCents(qint64 cents) { return Money(cents); }
    // The leading decimal number of the text (blanks, sign, digits, fraction, exponent), rounded
    // half away from zero to the cent; 0 when there is none or it cannot be held.
    static Money fromText(const QString &text);
    // A price as shown: an optional sign before or after the currency sign, which may be the
    // half-width "¥" or the full-width "￥" (componentsForPrice writes the latter), digits with
    // grouping commas and a fraction: "￥1,234.50", "-¥3", "¥-3". 0 when the text is no price.
    static Money fromPriceText(const QString &text);
    static Money fromDouble(double amount);
    static Money fromFloat(float amount) { return fromDouble(double(amount)); }

    constexpr qint64 cents() const { return m_cents; }
    double toDouble() const { return double(m_cents) / 100.0; }
    float toFloat() const { return float(toDouble()); }
    // "12.50": always two decimals, no sign for zero.
    QString toText() const;

    constexpr bool isZero() const { return m_cents == 0; }
    friend constexpr bool operator==(Money a, Money b) = default;
    friend constexpr auto operator<=>(Money a, Money b) = default;
    // Sums, differences and products saturate instead of overflowing.
    friend Money operator+(Money a, Money b);
    friend Money operator-(Money a, Money b);
    Money &operator+=(Money other) { return *this = *this + other; }
    // The amount taken quantity times, as a line total of an order.
    Money times(qint64 quantity) const;

private:
    constexpr explicit Money(qint64 cents) : m_cents(cents) {}
    static Money fromRoundedCents(double cents);
    static Money saturated(bool negative);

    qint64 m_cents = 0;
};
