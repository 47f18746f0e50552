#pragma once

#include "Core/Model/Money.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The house style of prices, masked account numbers and remaining times on the commerce and
// account screens.
class NSStringExtensions
{
public:
    NSStringExtensions() = delete;

    // Only the decimal digits of the text, in any script.
    static QString alphanumeric(const QString &text);
    // The mask once per UTF-16 unit of the text.
    static QString stringByReplacingWithMask(const QString &text, const QString &mask);
    // The first `predigits` and last `postdigits` units kept, each unit between them replaced by
    // the mask. Counts below zero count as zero.
    static QString stringByReservingPredigits(const QString &text, qint64 predigits, qint64 postdigits,
                                              const QString &mask);
    // 3 in front, 4 at the end.
    static QString maskedStringForPhone(const QString &text);
    // 4 in front, 4 at the end.
    static QString maskedStringForBankCard(const QString &text);

    // "%.2f"
    static QString stringWithPrice(double price);
    // "12.50" from whole cents, exact at any size.
    static QString stringWithPrice(Money price);
    // "%ld天%ld小时%ld分%ld秒" from start to end in the shared calendar; all fields negative or zero
    // when the end comes first. Nil when either date is invalid.
    static QString stringOfRemainingTimeWithStartDate(const QDateTime &start, const QDateTime &end);
    // The currency text split into the sign part, the whole number with its decimal point, and
    // the fraction: "￥", "12.", "50" for 12.5.
    static QStringList componentsForPrice(double price);
    // As above from whole cents, exact at any size: "-￥", "3.", "05" for -3.05.
    static QStringList componentsForPrice(Money price);
};
