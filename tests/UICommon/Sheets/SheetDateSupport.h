#pragma once

#include "support/ScopedDeviceZone.h"
#include "support/ScopedNow.h"

#include <QDateTime>
#include <QTimeZone>

// 1 February 2015, 01:30 in Shanghai: still 31 January in UTC (17:30) and in New York (12:30).
inline QDateTime earlyOnTheFirstOfFebruary()
{
    return QDateTime(QDate(2015, 1, 31), QTime(17, 30), QTimeZone::utc());
}
