#pragma once

#include "Core/Config/BuildParameters.h"
#include "Platform/Foundation/SerialQueue.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

// What belongs to the portal rather than to the region the user picked, in portal builds: its
// keys, advertising switches, QR image and first-use flag. Loaded from the resource property
// list "portal" through its copy "portal.plist" in the Caches folder. Lives on the GUI thread.
class WelmPortalInfoManager
{
public:
    // The process's portal configuration, made at the first call when the portal id is
    // non-empty; nullptr for the whole process otherwise.
    static WelmPortalInfoManager *defaultManager();
    static QString portalPlistPathFromCache();

    // Loads at once.
    WelmPortalInfoManager();
    ~WelmPortalInfoManager();
    WelmPortalInfoManager(const WelmPortalInfoManager &) = delete;
    WelmPortalInfoManager &operator=(const WelmPortalInfoManager &) = delete;

    void reloadInfo();
    // Merges the portal's build parameters into the copy (written at once); a few runtime values
    // also change the live properties.
    void updateInfo(const QJsonValue &buildParameters);
    // Writes the current values into the copy, in the background.
    void synchronize();
    // Blocks until the background writes are on disk; for shutdown and tests.
    bool waitForPendingWrites(int milliseconds = -1);

    QString appAbout() const { return m_appAbout; }
    QString umengId() const { return m_umengId; }
    bool showAd() const { return m_showAd; }
    QString adslotId() const { return m_adslotId; }
    QString splashAdSlotId() const { return m_splashAdSlotId; }
    qint32 loginType() const { return m_loginType; }
    QString theme() const { return m_theme; }
    bool showFeedTitleImage() const { return m_showFeedTitleImage; }
    bool push() const { return m_push; }
    QString wxKey() const { return m_wxKey; }
    QString qqAppId() const { return m_qqAppId; }
    QString globalShareType() const { return m_globalShareType; }
    QString globalClipLayout() const { return m_globalClipLayout; }
    QString naviBigImage() const { return m_naviBigImage; }
    QString noteStyle() const { return m_noteStyle; }
    QString qrImage() const { return m_qrImage; }
    QString barURL() const { return m_barURL; }
    bool supportOrderFunction() const { return m_supportOrderFunction; }
    bool hasUsedApp() const { return m_hasUsedApp; }
    QString amapKey() const { return m_amapKey; }
    QString domainHost() const { return m_domainHost; }
    bool showTasksListInPublic() const { return m_showTasksListInPublic; }

    void setAppAbout(const QString &value) { m_appAbout = value; }
    void setUmengId(const QString &value) { m_umengId = value; }
    void setShowAd(bool value) { m_showAd = value; }
    void setAdslotId(const QString &value) { m_adslotId = value; }
    void setSplashAdSlotId(const QString &value) { m_splashAdSlotId = value; }
    void setLoginType(qint32 value) { m_loginType = value; }
    void setTheme(const QString &value) { m_theme = value; }
    void setShowFeedTitleImage(bool value) { m_showFeedTitleImage = value; }
    void setPush(bool value) { m_push = value; }
    void setWxKey(const QString &value) { m_wxKey = value; }
    void setQqAppId(const QString &value) { m_qqAppId = value; }
    void setGlobalShareType(const QString &value) { m_globalShareType = value; }
    void setGlobalClipLayout(const QString &value) { m_globalClipLayout = value; }
    void setNaviBigImage(const QString &value) { m_naviBigImage = value; }
    void setNoteStyle(const QString &value) { m_noteStyle = value; }
    void setQrImage(const QString &value) { m_qrImage = value; }
    void setBarURL(const QString &value) { m_barURL = value; }
    void setSupportOrderFunction(bool value) { m_supportOrderFunction = value; }
    void setHasUsedApp(bool value) { m_hasUsedApp = value; }
    void setAmapKey(const QString &value) { m_amapKey = value; }
    void setDomainHost(const QString &value) { m_domainHost = value; }
    void setShowTasksListInPublic(bool value) { m_showTasksListInPublic = value; }

private:
    void loadFromDictionary(const QVariantMap &plist);
    void mergeRuntime(QVariantMap &plist, const BuildParameters &runtime);
    QVariantMap snapshot() const;

    pf::SerialQueue m_writes;

    QString m_appAbout;
    QString m_umengId;
    bool m_showAd = false;
    QString m_adslotId;
    QString m_splashAdSlotId;
    qint32 m_loginType = 0;
    QString m_theme;
    bool m_showFeedTitleImage = false;
    bool m_push = false;
    QString m_wxKey;
    QString m_qqAppId;
    QString m_globalShareType;
    QString m_globalClipLayout;
    QString m_naviBigImage;
    QString m_noteStyle;
    QString m_qrImage;
    QString m_barURL;
    bool m_supportOrderFunction = false;
    bool m_hasUsedApp = false;
    QString m_amapKey;
    QString m_domainHost;
    bool m_showTasksListInPublic = false;
};
