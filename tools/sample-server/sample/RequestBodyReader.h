#pragma once

#include "sample/PartSpools.h"
#include "sample/Reply.h"

#include <httplib.h>

#include <cstddef>
#include <memory>

namespace sample {

struct RecordedPart;
struct RecordedRequest;
class UploadStore;

// Reads a POST body into its record as it arrives, up to the body limit. A plain body and the
// form fields go into memory; each file part goes into a spool file of the upload store (spools()),
// with only its first bytes in the record, as many as the history keeps, so that a large upload
// never sits in memory whole. A larger body is read on and dropped up to the drain bound, and not
// read past it.
class RequestBodyReader {
public:
    enum class Result { Whole, TooLarge, Broken };

    RequestBodyReader(size_t limit, size_t partHeadBytes, UploadStore &uploads);

    Result read(const httplib::Request &request, const httplib::ContentReader &reader, RecordedRequest &recorded);
    const PartSpools &spools() const { return spools_; }

    // Bytes past the limit that are still read (and dropped) before refusing: a client that is
    // still sending when the server closes gets a connection reset instead of the 413.
    static size_t drainBoundOf(size_t limit);
    static Reply refusalOf(Result result);

private:
    bool take(QByteArray &target, const char *data, size_t length);
    bool takeFilePart(RecordedPart &part, QTemporaryFile &spool, const char *data, size_t length);

    size_t limit_;
    size_t partHeadBytes_;
    UploadStore &uploads_;
    PartSpools spools_;
    std::shared_ptr<QTemporaryFile> spool_; // of the part being read; null for a field
    size_t received_ = 0;
    bool spooled_ = true;
};

} // namespace sample
