#pragma once

#include "sample/Reply.h"
#include "sample/StopSignal.h"

#include <httplib.h>

namespace sample {

// Puts a reply into the HTTP library's response: its status, content type and header fields,
// and its body at once, in chunks, or one byte at a time. A paced body stops when the server
// stops or the client goes.
class ReplyWriter {
public:
    explicit ReplyWriter(StopSignal &stopSignal) : stopSignal_(stopSignal) {}

    void write(const Reply &reply, httplib::Response &response) const;

private:
    StopSignal &stopSignal_;
};

} // namespace sample
