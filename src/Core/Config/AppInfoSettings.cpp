/*
 * Fills the settings from one configuration dictionary, key by key. Apart from the map key, the
 * fields are assigned anew on each read, so live changes made to them since the last read are
 * overwritten.
 */
#include "Core/Config/AppInfoSettings.h"

#include "Core/Config/ConfigDictionary.h"

void AppInfoSettings::read(const ConfigDictionary &values)
{
    appAbout = values.text(QStringLiteral("APPABOUT"));
    umengId = values.text(QStringLiteral("UMENGID"));
    showAd = values.isOn(QStringLiteral("SHOWAD"));
    adslotId = values.text(QStringLiteral("ADSLOTID"));
    splashAdSlotId = values.text(QStringLiteral("SplashAdSlotId"));
    // Stored in one atomic step, because other threads may read the login type while this runs.
    loginType = values.loginType(QStringLiteral("LOGINREQUIRED"));
    theme = values.text(QStringLiteral("THEME"));
    // Has to follow the assignment of theme, since it compares the field and not the dictionary;
    // earlier, it would judge the previous theme.
    showFeedTitleImage = theme == FeedTitleImageTheme;
    push = values.isOn(QStringLiteral("PUSH"));
    wxKey = values.text(QStringLiteral("WXAPPID"));
    qqAppId = values.text(QStringLiteral("QQAppId"));
    globalShareType = values.text(QStringLiteral("GLOBALSHARE"));
    globalClipLayout = values.text(QStringLiteral("GLOBALCLIPLAYOUT"));
    naviBigImage = values.text(QStringLiteral("NAVIBIGIMG"));
    noteStyle = values.text(QStringLiteral("ARTICLENOTESTYLE"));
    qrImage = values.text(QStringLiteral("QRIMAGE"));
    barURL = values.text(QStringLiteral("BARURL"));
    supportOrderFunction = values.isOn(QStringLiteral("SUPPORTORDER"));
    const QString mapKey = values.text(QStringLiteral("AMAPKEY"));
    // An empty text must not erase a key that is already held.
    if (!mapKey.isEmpty())
        amapKey = mapKey;
    showTasksListInPublic = true;
}
