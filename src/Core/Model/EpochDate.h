#pragma once

#include <optional>

#include <QDateTime>

// Dates that the commerce replies send as times after 1970-01-01 00:00:00 UTC. A time too far off
// to count in milliseconds is no date (invalid), never an overflow.
namespace EpochDate {

QDateTime fromSeconds(qint64 seconds);
// Milliseconds with their fraction of a second; no date unless the value is above 0.
QDateTime fromPositiveMilliseconds(const std::optional<double> &milliseconds);

} // namespace EpochDate
