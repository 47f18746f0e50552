#include "Core/Model/Json/JsonNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLocale>

namespace {

template <class Int>
Int saturated(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    // The upper bound of a 64-bit type is not exact as a double: compare with >= 2^63 / 2^64.
    constexpr double upperExclusive = double(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    if (truncated >= upperExclusive)
        return std::numeric_limits<Int>::max();
    if (truncated <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(truncated);
}

} // namespace

namespace JsonNumber {

qint32 toInt32(double value)
{
    return saturated<qint32>(value);
}

qint64 toInt64(double value)
{
    return saturated<qint64>(value);
}

quint64 toUInt64(double value)
{
    return saturated<quint64>(value);
}

float toFloat(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return 0.0f;
    return static_cast<float>(std::clamp(value, -largest, largest));
}

QString text(double value)
{
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.0e18)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace JsonNumber
