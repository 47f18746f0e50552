#pragma once

#include <QDateTime>
#include <QString>

// The relative time texts of feed, forum, comment, message and order cells: "刚刚", minutes and
// hours ago, then "昨天", "前天", the month and day, or the full date of an earlier year.
class RelativeTimeText
{
public:
    RelativeTimeText() = delete;

    static QString forEpochSeconds(double seconds, const QDateTime &now);
};
