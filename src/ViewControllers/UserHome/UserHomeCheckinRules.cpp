#include "ViewControllers/UserHome/UserHomeCheckinRules.h"

#include "Platform/Foundation/TimeZones.h"

bool UserHomeCheckinRules::signedInToday(const QDateTime &lastSignedDate, const QDateTime &now)
{
    // The day as read, in the zone it was read in: taking it over to Shanghai first would move a
    // midnight east of China back to the day before.
    return lastSignedDate.isValid() && now.isValid()
        && lastSignedDate.date() == now.toTimeZone(pf::TimeZones::shanghai()).date();
}
