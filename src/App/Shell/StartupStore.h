#pragma once

#include "Core/Config/StartupNotifications.h"

#include <QJsonValue>
#include <QString>

#include <functional>

struct StartupReply;

// Keeps what a start-up reply brought, on the GUI thread, in this order: the columns (the
// records the screens read, with "Notification_StartupColumnsCompleted" once they are stored),
// the hosts document's address, the build parameters (through the application delegate's own
// rule), the score rules, the user's settings, the location switch, the title image, the
// headline advertisements, the article style sheet, the social vendors and the version; last
// the feed, which sets feedsFetchIngState (2 delivered, 3 none: the home feed saved on the device
// is read into memory unless memory holds one) and posts "Notification_StartupFeedCompleted". A failed call keeps nothing but the feed's
// fallback, so that whoever waits for the feed is never left waiting.
class StartupStore
{
public:
    using BuildInfoHandler = std::function<void(const QJsonValue &buildParam, const QString &qr)>;

    StartupStore() = delete;

    static void keep(const StartupReply &reply, const BuildInfoHandler &didGetBuildInfo);
    // The feed part alone (also after a failure), then the feed notification.
    static void keepFeed(const StartupReply &reply);

private:
    static void keepColumns(const QJsonValue &columns);
    static void keepHostsDocumentURL(const QString &dmURL);
    static void keepApplicationState(const StartupReply &reply);
};
