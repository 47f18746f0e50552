#pragma once

#include "sample/Reply.h"

#include <chrono>

namespace sample {

// A misbehaviour injected on one path: an optional delay before answering, then the normal
// reply or one of the broken ones. `times` counts the requests it still applies to (-1: all).
struct Fault {
    enum class Kind {
        None,             // answer normally (after the delay)
        ServerError,      // HTTP 500 with a JSON error body
        WrongContentType, // the normal body labelled text/html
        MalformedJson,    // a JSON content type with a body that does not parse
        DropConnection,   // close the connection without a single byte of reply
        WrongVerifyText,  // a plain text that is not the expected verify text
    };

    Kind kind = Kind::None;
    std::chrono::milliseconds delay{0};
    int times = -1;

    static Fault delayed(std::chrono::milliseconds delay);
    static Fault of(Kind kind);
    Fault limitedTo(int count) const;

    // Whether the handler must not run, because the fault replaces its reply entirely.
    bool replacesReply() const;
    // The reply a replacing fault sends instead of the handler's.
    Reply replacement() const;
    // Applies a fault that keeps the handler's body (the wrong content type).
    Reply distort(Reply reply) const;
};

} // namespace sample
