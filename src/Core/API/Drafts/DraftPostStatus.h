#pragma once

#include <QtGlobal>

// The upload states of a draft (its postStatus), as the queue sets them and the editors and the
// drafts box read them.
namespace DraftPostStatus {

enum : qint32 {
    Paused = 0,    // also a new draft
    Waiting = 1,   // queued for a free place
    Uploading = 2,
    Published = 3, // the draft then leaves the queue and every list
    Failed = 4,    // a picture or the record request failed on the way
    Refused = 5,   // the server refused the post, or the draft cannot be sent at all
    Kept = 6,      // kept by the user without sending
};

} // namespace DraftPostStatus
