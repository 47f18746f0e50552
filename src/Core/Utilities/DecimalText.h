#pragma once

#include <QString>

// Numbers written as C's printf writes "%.<digits>f" (the platform's formatted strings do the
// same): the exact binary value is rounded, so 3.25 gives 3.2. QString::asprintf and
// QString::number round such halves up instead.
class DecimalText
{
public:
    DecimalText() = delete;

    static QString fixed(double value, int fractionDigits);
};
