#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

// The server's clock, as the "Date" field of its latest reply places it against the device's.
// Times the server wrote (when it made a record) are compared with this, never with the device's
// clock, which may be minutes off. The field counts whole seconds and leaves the server before
// the reply arrives, so this may run up to a second and a transit behind. Any thread.
class ServerTime
{
public:
    ServerTime() = delete;

    // A reply's "Date" field (an HTTP date); anything else is ignored.
    static void noteDateField(const QByteArray &field);
    // Empty until a reply carried a date.
    static std::optional<QDateTime> now();
    static void forget();
};
