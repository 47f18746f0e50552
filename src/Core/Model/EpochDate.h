#pragma once

#include <QDateTime>

// Dates that the commerce replies send as whole seconds after 1970-01-01 00:00:00 UTC. A time too
// far off to count in milliseconds is no date (invalid), never an overflow.
namespace EpochDate {

QDateTime fromSeconds(qint64 seconds);

} // namespace EpochDate
