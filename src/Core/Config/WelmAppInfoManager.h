#pragma once

#include "Core/Config/AppInfoSettings.h"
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
    bool showTasksListInPublic() const override { return m_settings.showTasksListInPublic; }
    QString barURL() const override { return m_settings.barURL; }

    // The id and the login type are also read by the request road, from any thread.
    QString appId() const;
    QString splashAdSlotId() const { return m_settings.splashAdSlotId; }
    qint32 loginType() const { return m_settings.loginType.load(); }
    bool isMultiAppContainer() const { return m_isMultiAppContainer; }
    QString theme() const { return m_settings.theme; }
    bool showFeedTitleImage() const { return m_settings.showFeedTitleImage; }
    QString globalShareType() const { return m_settings.globalShareType; }
    QString globalClipLayout() const { return m_settings.globalClipLayout; }
    QString naviBigImage() const { return m_settings.naviBigImage; }
    QString noteStyle() const { return m_settings.noteStyle; }
    bool supportOrderFunction() const { return m_settings.supportOrderFunction; }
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

    // The settings shared with the portal configuration, as this configuration holds them.
    AppInfoSettings &settings() { return m_settings; }
    const AppInfoSettings &settings() const { return m_settings; }

    void setAppId(const QString &value);
    void setNaviStyle(qint32 value) { m_naviStyle = value; }
    void setIsMultiAppContainer(bool value) { m_isMultiAppContainer = value; }
    void setSupportMultiRegion(bool value) { m_supportMultiRegion = value; }
    void setCouponNotNeedBindPhone(bool value) { m_couponNotNeedBindPhone = value; }
    void setPay(bool value) { m_pay = value; }
    void setUserAddr(const QString &value) { m_userAddr = value; }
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
    // The portal's value in portal builds, else this configuration's own.
    template <class T>
    T forwarded(T AppInfoSettings::*setting) const;
    // Answers the resource's path, which this load reads (null when there is no resource).
    static QString copyResourceToCache();
    void applyLiveChanges(const QList<std::function<void(WelmAppInfoManager &)>> &changes);

    const WelmPortalInfoManager *m_portal;
    pf::SerialQueue m_copyWrites;

    mutable QMutex m_appIdMutex;
    QString m_appId;
    AppInfoSettings m_settings;
    qint32 m_naviStyle = 0;
    bool m_isMultiAppContainer = false;
    bool m_supportMultiRegion = false;
    bool m_couponNotNeedBindPhone = false;
    bool m_pay = false;
    QString m_userAddr;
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
