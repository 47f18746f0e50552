#pragma once

#include "Core/Model/Money.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// How the commerce and service calls write their values into a parameter dictionary: flags as
// "1" and "0", money with exactly two decimals, counts that only mean something above zero,
// the paging pair, and id lists joined into one text.
class JurvanRequestParameters
{
public:
    JurvanRequestParameters() = delete;

    static void setFlag(QVariantMap &parameters, bool flag, const QString &key);
    // "12.50", from whole cents, so no float rounding reaches the server.
    static void setMoney(QVariantMap &parameters, Money amount, const QString &key);
    // Decimal text, only for a value above zero.
    static void setPositive(QVariantMap &parameters, qint64 value, const QString &key);
    // The cursor unless nil (the empty text asks for the first page); the size above zero.
    static void setPage(QVariantMap &parameters, const QString &offset, qint64 size);
    // The ids joined with the separator; a null text for a nil list.
    static QString joined(const std::optional<QStringList> &ids, const QString &separator);
};
