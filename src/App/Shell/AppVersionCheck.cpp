/*
 * Offers a newer version in an alert, at most once in the life of the process. The caller passes
 * what the start-up reply said, and a missing or empty version counts as nothing to offer.
 */
#include "App/Shell/AppVersionCheck.h"

#include "Core/Config/JurvanVersionInfo.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/VersionNumbers.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "UIUtils/BlockAlert.h"

#include <QUrl>

namespace {

// Returns a reference, so offerUpdate reads and sets the same flag.
bool &offeredThisRun()
{
    static bool offered = false;
    return offered;
}

} // namespace

QString AppVersionCheck::runningVersion()
{
    return MainBundle::infoValue(MainBundle::ShortVersionKey);
}

bool AppVersionCheck::offerUpdate(const std::shared_ptr<JurvanVersionInfo> &info)
{
    if (offeredThisRun() || !info || info->versionNum.isEmpty()
        || !VersionNumbers::isNewer(info->versionNum, runningVersion()))
        return false;
    // Set only when an alert is really shown; an older or equal version leaves a later reply free
    // to ask.
    offeredThisRun() = true;
    const QUrl url(info->versionURL);
    BlockAlert::show(AlertTitle, info->versionChanges, {LaterTitle, {}},
                     {{UpdateTitle, [url] {
                           // The address is captured by value, as the button is pressed after this
                           // call has returned. Without a valid address the button opens nothing.
                           if (url.isValid())
                               pf::UrlOpener::shared().openUrl(url);
                       }}});
    return true;
}
