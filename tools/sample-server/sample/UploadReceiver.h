#pragma once

#include "sample/PartSpools.h"
#include "sample/Reply.h"

namespace sample {

struct RecordedRequest;
class UploadStore;

// The cloud store's upload endpoint: a multipart POST to "/" with the fields "key" and
// "token" and the picture in the file part "file". Replies {"key": key} as the store does.
class UploadReceiver {
public:
    explicit UploadReceiver(UploadStore &store);

    Reply receive(const RecordedRequest &request, const PartSpools &spools) const;

private:
    UploadStore &store_;
};

} // namespace sample
