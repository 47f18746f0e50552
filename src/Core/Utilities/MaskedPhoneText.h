#pragma once

#include <QString>

// The user's phone number as the payout and order screens show it: its digits with the middle
// masked (3 kept in front, 4 at the end). The country code that the phone binding writes in front
// of the number ("+86") is left out first, so that the kept digits are the number's own.
class MaskedPhoneText
{
public:
    MaskedPhoneText() = delete;

    static inline const QString ChinaPrefix = QStringLiteral("+86");

    static QString of(const QString &phone);
};
