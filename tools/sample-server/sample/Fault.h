#pragma once

#include "sample/RecordedRequest.h"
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
        HugeBody,         // 200 with a JSON body of `size` bytes, its length announced
        HugeChunkedBody,  // the same, sent in chunks without a length
        GzipBomb,         // 200 with gzip-coded JSON that inflates to `size` bytes
        Trickle,          // the normal reply, its body one byte per `pace`
        ByteOrderMark,    // the normal reply with a UTF-8 byte-order mark before the body
        RedirectLoop,     // 302 back to the very same URL, every time
        GzipCoded,        // the normal reply, its body gzip-coded and labelled so whatever was asked
        WrongLength,      // the normal body, all of it, announced as `size` bytes
        StoredThenDropped, // the handler runs (and stores), then the connection closes unanswered
        StoredLate,       // the connection closes unanswered; the handler runs once `storeAfter` has passed
        StoredThenServerError, // the handler runs (and stores), then HTTP 500 as for ServerError
        StoredThenSilent,  // the handler runs (and stores), then nothing until the server stops
    };

    Kind kind = Kind::None;
    std::chrono::milliseconds delay{0};
    int times = -1;
    qint64 size = 0;
    std::chrono::milliseconds pace{0};
    std::chrono::seconds storeAfter{0}; // on the server clock, from the request's arrival

    static Fault delayed(std::chrono::milliseconds delay);
    static Fault of(Kind kind);
    // HugeBody, HugeChunkedBody or GzipBomb of the given (inflated) size.
    static Fault sized(Kind kind, qint64 size);
    static Fault trickled(std::chrono::milliseconds pace);
    // WrongLength: a Content-Length that lies; the connection ends short when it is the larger.
    static Fault announcing(qint64 length);
    // StoredLate: a server that answers nobody and stores the request that much later.
    static Fault storedLate(std::chrono::seconds after);
    Fault limitedTo(int count) const;

    // Whether the handler must not run, because the fault replaces its reply entirely.
    bool replacesReply() const;
    // Whether the handler runs and its reply is then lost (dropped, silenced or replaced by a 500).
    bool losesStoredReply() const;
    // The reply a replacing fault sends to the request instead of the handler's.
    Reply replacement(const RecordedRequest &request) const;
    // Applies a fault that keeps the handler's body (the wrong content type, the mark, the pace,
    // the coding).
    Reply distort(Reply reply) const;
};

} // namespace sample
