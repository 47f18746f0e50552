#include "sample/RequestRouter.h"

#include "sample/RecordedRequest.h"
#include "sample/ServerState.h"

#include <QUrl>

namespace sample {

RequestRouter::RequestRouter(ServerState &state)
    : state_(state), engine_(state), uploads_(state.uploads), images_(state), voiceClips_(state.collections, state.voiceFiles)
{
}

Reply RequestRouter::route(const RecordedRequest &request, const PartSpools &spools, const QString &ownHost) const
{
    const bool isGet = request.method == QLatin1String("GET") || request.method == QLatin1String("HEAD");
    if (isGet && request.path == QLatin1String("/hosts"))
        return Reply::json(state_.hosts.document(ownHost));
    if (isGet && request.path == HostsDocument::verifyPath())
        return Reply::text(HostsDocument::verifyText().toUtf8());
    if (request.method == QLatin1String("POST") && request.path == QLatin1String("/"))
        return uploads_.receive(request, spools);
    if (const auto route = state_.routes.find(request.path))
        return engine_.run(*route, request, spools);
    if (const auto page = isGet ? state_.pages.find(request.path) : std::nullopt)
        return *page;
    if (isGet && request.path == VoiceClipService::Path)
        return voiceClips_.serve(request);
    if (const auto tile = isGet ? MapTileRequest::parse(request.path) : std::nullopt)
        return images_.serveTile(*tile);
    if (isGet) {
        const QString query = QUrl::fromPercentEncoding(request.rawQuery.toUtf8());
        if (const auto image = ImageRequest::parse(request.path, query))
            return images_.serve(*image);
    }
    return Reply::error(404, QStringLiteral("no such path"));
}

} // namespace sample
