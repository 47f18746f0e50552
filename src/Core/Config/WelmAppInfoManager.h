#pragma once

#include "Core/Config/JurvanAppInfoManager.h"
#include "Platform/Foundation/SerialQueue.h"

#include <atomic>
#include <functional>
#include <optional>

#include <QList>
#include <QMutex>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantMap>

class WelmPortalInfoManager;

// Which app this build is and which features it offers. Values come from the resource property
// list "WelmAppInfo", from its writable copy in the Caches folder and from the server's build
// parameters merged into that copy. In a portal build nine getters answer from the portal
// configuration. Lives on the GUI thread; copy writes run in order on a queue of their own.
class WelmAppInfoManager : public QObject, public JurvanAppInfoManager
{
    Q_OBJECT
public:
    static inline const QString DefaultUserAddr = QStringLiteral("哪栋楼");
    static inline const QString SwitcherAppId = QStringLiteral("1005");
    static inline const QString FeedTitleImageTheme = QStringLiteral("red_ckxx01");

    // Made on first use with the process's portal configuration (none outside portal builds).
    static WelmAppInfoManager &defaultManager();

    static QString appInfoPlistPathFromCache();
    // Nil when the copy is missing or is not a readable dictionary.
    static std::optional<QVariantMap> appInfoPlistFromCache();
    // Written as XML, atomically.
    static bool writeAppInfoPlistToCache(const QVariantMap &plist);
    // "APPID" of the resource; read once per resource folder and kept.
    static QString appIdFromMainBundle();
    static QString appIdFromCache();
    // The copy's "APPID" when non-empty, else the resource's.
    static QString getAppId();
    static bool isSwitcherApp();

    // Loads at once; `portal` answers the forwarding getters while the portal id is non-empty.
    explicit WelmAppInfoManager(const WelmPortalInfoManager *portal = nullptr, QObject *parent = nullptr);
    ~WelmAppInfoManager() override;

    void reloadWelmAppInfo();
    void reloadWelmAppInfoFromDictionary(const QVariantMap &plist);
    // Merges into the copy in the background; the live values change on the GUI thread after
    // the merge. Nothing happens while there is no readable copy.
    void updateAppInfo(const QJsonValue &buildParameters);
    // Replaces the copy with the merge of the parameters into {"APPID": appId} and loads it.
    void syncUpdateAppInfo(const QJsonValue &buildParameters);
    // The merge itself; the live values change at once.
    void updateAppInfoPlist(QVariantMap &plist, const QJsonValue &buildParameters);
    void updateSwitcherAppInfo(const QJsonValue &buildParameters);
    bool updateAppId(const QString &appId);
    bool isDefaultUserAddr() const { return m_userAddr == DefaultUserAddr; }
    // Judges this object's own slot id, never the portal's.
    bool showBaiduAd() const;
    // Blocks until queued copy writes are on disk; for shutdown and tests.
    bool waitForPendingWrites(int milliseconds = -1);

    // The forwarding getters.
    QString umengId() const;
    QString appAbout() const;
    QString wxKey() const;
    bool push() const;
    QString qqAppId() const;
    QString qrImage() const;
    QString amapKey() const;
    QString adslotId() const;
    bool showAd() const;

    qint32 naviStyle() const override { return m_naviStyle; }
    bool showTasksListInPublic() const override { return m_showTasksListInPublic; }
    QString barURL() const override { return m_barURL; }

    // The id and the login type are also read by the request road, from any thread.
    QString appId() const;
    QString splashAdSlotId() const { return m_splashAdSlotId; }
    qint32 loginType() const { return m_loginType.load(); }
    bool isMultiAppContainer() const { return m_isMultiAppContainer; }
    QString theme() const { return m_theme; }
    bool showFeedTitleImage() const { return m_showFeedTitleImage; }
    QString globalShareType() const { return m_globalShareType; }
    QString globalClipLayout() const { return m_globalClipLayout; }
    QString naviBigImage() const { return m_naviBigImage; }
    QString noteStyle() const { return m_noteStyle; }
    bool supportOrderFunction() const { return m_supportOrderFunction; }
    bool supportMultiRegion() const { return m_supportMultiRegion; }
    bool couponNotNeedBindPhone() const { return m_couponNotNeedBindPhone; }
    bool pay() const { return m_pay; }
    QString userAddr() const { return m_userAddr; }
    QString switcherAppName() const { return m_switcherAppName; }
    QString smsAuthCode() const { return m_smsAuthCode; }
    QString smsAuthNumber() const { return m_smsAuthNumber; }
    QString smsAuthNumberMobile() const { return m_smsAuthNumberMobile; }
    QString smsAuthNumberUnicom() const { return m_smsAuthNumberUnicom; }
    QString smsAuthNumberTelcom() const { return m_smsAuthNumberTelcom; }
    bool supportAlipay() const { return m_supportAlipay; }
    bool supportWXPay() const { return m_supportWXPay; }
    QString alipayPubKey() const { return m_alipayPubKey; }

    void setAppId(const QString &value);
    void setAppAbout(const QString &value) { m_appAbout = value; }
    void setUmengId(const QString &value) { m_umengId = value; }
    void setShowAd(bool value) { m_showAd = value; }
    void setAdslotId(const QString &value) { m_adslotId = value; }
    void setSplashAdSlotId(const QString &value) { m_splashAdSlotId = value; }
    void setNaviStyle(qint32 value) { m_naviStyle = value; }
    void setLoginType(qint32 value) { m_loginType = value; }
    void setIsMultiAppContainer(bool value) { m_isMultiAppContainer = value; }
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
    void setSupportMultiRegion(bool value) { m_supportMultiRegion = value; }
    void setCouponNotNeedBindPhone(bool value) { m_couponNotNeedBindPhone = value; }
    void setAmapKey(const QString &value) { m_amapKey = value; }
    void setPay(bool value) { m_pay = value; }
    void setUserAddr(const QString &value) { m_userAddr = value; }
    void setShowTasksListInPublic(bool value) { m_showTasksListInPublic = value; }
    void setSwitcherAppName(const QString &value) { m_switcherAppName = value; }
    void setSmsAuthCode(const QString &value) { m_smsAuthCode = value; }
    void setSmsAuthNumber(const QString &value) { m_smsAuthNumber = value; }
    void setSmsAuthNumberMobile(const QString &value) { m_smsAuthNumberMobile = value; }
    void setSmsAuthNumberUnicom(const QString &value) { m_smsAuthNumberUnicom = value; }
    void setSmsAuthNumberTelcom(const QString &value) { m_smsAuthNumberTelcom = value; }
    void setSupportAlipay(bool value) { m_supportAlipay = value; }
    void setSupportWXPay(bool value) { m_supportWXPay = value; }
    void setAlipayPubKey(const QString &value) { m_alipayPubKey = value; }

private:
    template <class T>
    T forwarded(T (WelmPortalInfoManager::*portalGetter)() const, const T &own) const;
    // Answers the resource's path, which this load reads (null when there is no resource).
    static QString copyResourceToCache();
    void applyLiveChanges(const QList<std::function<void(WelmAppInfoManager &)>> &changes);

    const WelmPortalInfoManager *m_portal;
    pf::SerialQueue m_copyWrites;

    mutable QMutex m_appIdMutex;
    QString m_appId;
    QString m_appAbout;
    QString m_umengId;
    bool m_showAd = false;
    QString m_adslotId;
    QString m_splashAdSlotId;
    qint32 m_naviStyle = 0;
    std::atomic<qint32> m_loginType = 0;
    bool m_isMultiAppContainer = false;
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
    bool m_supportMultiRegion = false;
    bool m_couponNotNeedBindPhone = false;
    QString m_amapKey;
    bool m_pay = false;
    QString m_userAddr;
    bool m_showTasksListInPublic = false;
    QString m_switcherAppName;
    QString m_smsAuthCode;
    QString m_smsAuthNumber;
    QString m_smsAuthNumberMobile;
    QString m_smsAuthNumberUnicom;
    QString m_smsAuthNumberTelcom;
    bool m_supportAlipay = false;
    bool m_supportWXPay = false;
    QString m_alipayPubKey;
};
