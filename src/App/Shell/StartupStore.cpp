/*
 * Distributes a StartupReply over the app's shared singletons and static stores, holding no state
 * of its own. A successful reply passes through keepColumns, keepHostsDocumentURL, the build
 * parameter handler and keepApplicationState before keepFeed; a failed one goes straight to
 * keepFeed, whose notification ends both paths.
 */
#include "App/Shell/StartupStore.h"

#include "App/Shell/SplashAdvertisement.h"
#include "App/Shell/StartupReply.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Feeds/HomeFeedStore.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Feeds/JurvanSDLibraryLegacyFeeds.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/StartupNotifications.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QUrl>

namespace {

enum FeedState : qint32 { FeedDelivered = 2, NoFeed = 3 };

} // namespace

void StartupStore::keep(const StartupReply &reply, const BuildInfoHandler &didGetBuildInfo)
{
    if (reply.succeeded()) {
        keepColumns(reply.columns);
        keepHostsDocumentURL(reply.dmURL);
        // The handler may be empty, and calling an empty std::function throws.
        if (reply.buildParam.isObject() && didGetBuildInfo)
            didGetBuildInfo(reply.buildParam, reply.qr);
        keepApplicationState(reply);
    }
    keepFeed(reply);
}

void StartupStore::keepColumns(const QJsonValue &columns)
{
    // A reply without columns leaves the lists the archive gave at launch.
    if (columns.isUndefined())
        return;
    JurvanSDLibraryColumns::clipsWithColumnsData(columns, true);
    pf::NotificationCenter::defaultCenter().post(Notification_StartupColumnsCompleted);
}

void StartupStore::keepHostsDocumentURL(const QString &dmURL)
{
    const QUrl url(dmURL, QUrl::StrictMode);
    WelmAppHostInfo &hosts = WelmAppHostInfo::info();
    if (!dmURL.startsWith(QLatin1String("http")) || !url.isValid() || url.host().isEmpty() || dmURL == hosts.dmURL())
        return;
    hosts.setDmURL(dmURL);
    hosts.synchronize();
}

// Absence is told by the member's type: an unset optional, a null string or an Undefined value
// leaves the earlier state in place. An empty title image that is not null is therefore still set.
void StartupStore::keepApplicationState(const StartupReply &reply)
{
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    if (reply.scoreRules.isArray())
        status.setScoreRulesData(reply.scoreRules);
    if (reply.settings)
        status.userSettings = *reply.settings;
    if (reply.showLoc)
        status.buildShowLoc = *reply.showLoc;
    if (!reply.naviTitleImage.isNull())
        status.setNaviTitleImage(reply.naviTitleImage);
    if (reply.headlineAds)
        HalfRectHeadlineAds::dispose(*reply.headlineAds);
    // A JSON null counts as no style sheet, while for the vendors below only a missing key is
    // skipped.
    if (!reply.css.isUndefined() && !reply.css.isNull())
        JurvanSDLibrarySettings::saveCss(reply.css);
    if (!reply.vendors.isUndefined())
        SocialVendors::didGetVendorsData(reply.vendors);
    if (!reply.splashImageId.isNull())
        SplashAdvertisement::keepNext(reply.splashImageId);
}

void StartupStore::keepFeed(const StartupReply &reply)
{
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    // A successful reply whose feed has no articles takes the same fallback as a failed call.
    if (reply.succeeded() && reply.hasFeed()) {
        HomeFeedStore::keep(QStringLiteral(""), std::nullopt, reply.feed);
        status.feedsFetchIngState = FeedDelivered;
    } else {
        // The state first: the saved headlines are read only while no feed is being fetched.
        status.feedsFetchIngState = NoFeed;
        JurvanSDLibraryLegacyFeeds::getSavedUserArticles();
    }
    // Posted on both branches and only after the state is set, so an observer finds the final
    // feedsFetchIngState.
    pf::NotificationCenter::defaultCenter().post(Notification_StartupFeedCompleted);
}
