#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// The conversions records make of a value's text and of a number of seconds, shared by every
// kind of reader.
class RecordTexts
{
public:
    // The leading decimal integer / number of a text; 0 when there is none. Out-of-range
    // values saturate.
    static qint32 intValue(QStringView text);
    static qint64 integerValue(QStringView text);
    static float floatValue(QStringView text);
    static double doubleValue(QStringView text);
    static QDateTime epoch();
    // That many seconds after the epoch; the epoch for a time no date can hold.
    static QDateTime epochDate(double seconds);
    // The current time plus a number of seconds (kept within the range of dates).
    static QDateTime secondsFromNow(qint64 seconds);
};
