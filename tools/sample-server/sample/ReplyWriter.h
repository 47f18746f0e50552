#pragma once

#include "sample/Reply.h"
#include "sample/ServerClock.h"
#include "sample/StopSignal.h"

#include <httplib.h>

namespace sample {

// Puts a reply into the HTTP library's response: its status, content type and header fields
// (with the server clock's "Date", as every HTTP server sends it), and its body at once, in
// chunks, or one byte at a time. A paced body stops when the server stops or the client goes.
class ReplyWriter {
public:
    ReplyWriter(StopSignal &stopSignal, const ServerClock &clock) : stopSignal_(stopSignal), clock_(clock) {}

    void write(const Reply &reply, httplib::Response &response) const;

private:
    StopSignal &stopSignal_;
    const ServerClock &clock_;
};

} // namespace sample
