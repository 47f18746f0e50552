/*
 * Runs a clip's download with a spinner and tells the caller whether it succeeded.
 */
#include "UICommon/Voice/VoiceClipDownload.h"

#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Platform/UI/Controls/ActivityIndicator.h"

#include <QPointer>

void VoiceClipDownload::fetch(const QString &clipId, pf::ActivityIndicator *indicator, QObject *owner,
                              std::function<void(bool fetched)> done)
{
    indicator->startAnimating();
    // Both are held weakly, as a bubble may go away during the download. A missing owner drops the
    // result; a missing spinner does not.
    const QPointer<QObject> weakOwner(owner);
    const QPointer<pf::ActivityIndicator> weakIndicator(indicator);
    JurvanSDLibraryAudio::getAudioWithId(
        clipId, [weakOwner, weakIndicator, done = std::move(done)](const auto &, const std::optional<pf::Error> &error) {
            if (!weakOwner)
                return;
            if (weakIndicator)
                weakIndicator->stopAnimating();
            done(!error.has_value());
        });
}
