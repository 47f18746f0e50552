#pragma once

#include <atomic>

#include <QString>

class ConfigDictionary;

// The settings that the app configuration (WelmAppInfoManager, "WelmAppInfo") and the portal
// configuration (WelmPortalInfoManager, "portal") both hold, and the reading of the keys their
// property lists share. In portal builds the app configuration answers nine of them from the
// portal's record.
struct AppInfoSettings
{
    // The theme whose feeds show the title image.
    static inline const QString FeedTitleImageTheme = QStringLiteral("red_ckxx01");

    QString appAbout;
    QString umengId;
    bool showAd = false;
    QString adslotId;
    QString splashAdSlotId;
    // Also read by the request road, from any thread.
    std::atomic<qint32> loginType = 0;
    QString theme;
    bool showFeedTitleImage = false;
    bool push = false;
    QString wxKey;
    QString qqAppId;
    QString globalShareType;
    QString globalClipLayout;
    QString naviBigImage;
    QString noteStyle;
    QString qrImage;
    QString barURL;
    bool supportOrderFunction = false;
    QString amapKey;
    bool showTasksListInPublic = false;

    // Reads the shared keys. The title image follows the theme, the task list is always shown,
    // and a list without a map key keeps the one held.
    void read(const ConfigDictionary &values);
};
