#pragma once

#include <QDateTime>

namespace pf {

// The application's idea of now. Everything that asks for the current time asks here, so that
// tests can fix it.
class Clock
{
public:
    static QDateTime now();
    static qint64 currentSecsSinceEpoch();

    static void setFixedTime(const QDateTime &time);
    static void useSystemTime();
};

} // namespace pf
