#pragma once

#include <QString>

// The one rule of the password forms: both entries filled in (length only; spaces count) and
// equal character for character. No other rule applies.
class PasswordPairCheck
{
public:
    enum class Problem { None, Empty, Mismatch };

    PasswordPairCheck() = delete;

    static Problem check(const QString &password, const QString &repeat);
};
