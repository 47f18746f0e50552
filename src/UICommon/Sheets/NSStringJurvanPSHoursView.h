#pragma once

#include <QString>

// The parts of an "HH:mm" time text.
class NSStringJurvanPSHoursView
{
public:
    NSStringJurvanPSHoursView() = delete;

    // The part before ":" when the text splits into exactly two parts at ":"; null otherwise.
    static QString hourString(const QString &time);
    // The part after ":" under the same condition; null otherwise.
    static QString minuteString(const QString &time);
};
