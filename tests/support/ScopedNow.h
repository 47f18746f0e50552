#pragma once

#include "Platform/Foundation/Clock.h"

#include <QDateTime>

// Now is fixed for the fixture's life.
class ScopedNow
{
public:
    explicit ScopedNow(const QDateTime &now) { pf::Clock::setFixedTime(now); }
    ~ScopedNow() { pf::Clock::useSystemTime(); }
    ScopedNow(const ScopedNow &) = delete;
    ScopedNow &operator=(const ScopedNow &) = delete;
};
