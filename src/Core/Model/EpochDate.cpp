#include "Core/Model/EpochDate.h"

#include <QTimeZone>

namespace EpochDate {

QDateTime fromSeconds(qint64 seconds)
{
    constexpr qint64 limit = 9'000'000'000'000'000LL / 1000;
    if (seconds > limit || seconds < -limit)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

} // namespace EpochDate
