#pragma once

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <optional>

// The server's clock, as the "Date" field of its latest reply places it against the device's.
// Times the server wrote (when it made a record) are compared with this, never with the device's
// clock, which may be minutes off. The field counts whole seconds and leaves the server before
// the reply arrives, so this may run up to a second and a transit behind. Any thread.
class ServerTime
{
public:
    // The second the field rounds off, a transit, and a store made just before the request's end.
    static constexpr std::chrono::seconds kDateSlack{5};
    // How far a device clock that nobody corrected may be off.
    static constexpr std::chrono::minutes kDeviceSlack{2};

    ServerTime() = delete;

    // A reply's "Date" field (an HTTP date); anything else is ignored.
    static void noteDateField(const QByteArray &field);
    // Empty until a reply carried a date.
    static std::optional<QDateTime> now();
    // The earliest time the server may write on a record made by a send leaving now: its own now
    // less kDateSlack when a reply told it, else the device's now less kDeviceSlack.
    static QDateTime sendingMoment();
    static void forget();
};
