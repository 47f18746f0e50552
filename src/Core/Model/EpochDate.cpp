#include "Core/Model/EpochDate.h"

#include <cmath>

#include <QTimeZone>

namespace {
constexpr qint64 largestMilliseconds = 9'000'000'000'000'000LL;
} // namespace

namespace EpochDate {

QDateTime fromSeconds(qint64 seconds)
{
    constexpr qint64 limit = largestMilliseconds / 1000;
    if (seconds > limit || seconds < -limit)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

QDateTime fromPositiveMilliseconds(const std::optional<double> &milliseconds)
{
    if (!milliseconds || !(*milliseconds > 0.0) || *milliseconds > double(largestMilliseconds))
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(*milliseconds)), QTimeZone::utc());
}

} // namespace EpochDate
