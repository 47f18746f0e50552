#pragma once

#include <QString>

// Version texts ("1.10.2") compared as numbers part by part, so that 1.10 comes after 1.9; a
// missing part counts as 0 ("1.2" equals "1.2.0"). A part that is not a whole number counts by
// its leading digits ("3rc1" as 3). Any thread.
class VersionNumbers
{
public:
    VersionNumbers() = delete;

    // Below zero when a comes before b, zero when equal, above zero when after.
    static int compare(const QString &a, const QString &b);
    static bool isNewer(const QString &candidate, const QString &current) { return compare(candidate, current) > 0; }
};
