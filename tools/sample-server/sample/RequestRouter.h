#pragma once

#include "sample/ImageService.h"
#include "sample/PartSpools.h"
#include "sample/Reply.h"
#include "sample/RouteEngine.h"
#include "sample/UploadReceiver.h"
#include "sample/VoiceClipService.h"

namespace sample {

struct RecordedRequest;
struct ServerState;

// Sends each request to what answers it: host discovery, the cloud upload endpoint, a route
// file, a static page, the voice host, or the image host.
class RequestRouter {
public:
    explicit RequestRouter(ServerState &state);

    // The spools hold the request's file parts whole (RequestBodyReader).
    Reply route(const RecordedRequest &request, const PartSpools &spools, const QString &ownHost) const;

private:
    ServerState &state_;
    RouteEngine engine_;
    UploadReceiver uploads_;
    ImageService images_;
    VoiceClipService voiceClips_;
};

} // namespace sample
