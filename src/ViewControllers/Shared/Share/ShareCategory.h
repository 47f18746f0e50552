#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class JurvanVendor;

// One share target of the share panel: its icon resource, its label and its id, which decides
// the delegate call a tap makes. The ten targets are fixed, each one instance for the life of the
// process. GUI thread.
class ShareCategory
{
public:
    enum CategoryId : qint32 {
        WechatId = 1,
        RollId = 2,
        WeiboId = 3,
        QQId = 4,
        RenrenId = 5,
        QQWeiboId = 6,
        EmailId = 7,
        SMSId = 8,
        QRCodeId = 9,
        FriendId = 10,
    };

    // The social vendor ids the offered set looks for.
    static inline const QString SinaWeiboVendorId = QStringLiteral("11");
    static inline const QString TencentWeiboVendorId = QStringLiteral("12");
    static inline const QString RenrenVendorId = QStringLiteral("14");
    static inline const QString QQVendorId = QStringLiteral("15");

    // What decides which targets are offered.
    struct Abilities
    {
        bool wechatUsable = false; // configured and installed
        bool qqUsable = false;     // configured and installed
        QList<QString> vendorIds;  // the vendors the server lists that a share can go out through
        bool canSendText = false;  // the device's message composer can send
    };

    ShareCategory(QString icon, QString name, qint32 categoryId);

    QString icon() const { return m_icon; }
    QString name() const { return m_name; }
    qint32 categoryId() const { return m_categoryId; }

    static ShareCategory *wechat();
    static ShareCategory *roll();
    static ShareCategory *weibo();
    static ShareCategory *qq();
    static ShareCategory *renren();
    static ShareCategory *qqweibo();
    static ShareCategory *email();
    static ShareCategory *sms();
    static ShareCategory *qrcode();
    static ShareCategory *friendCategory();

    // The offered set for this device, user and configuration, built afresh on every call.
    static QList<ShareCategory *> validShareActionCategories();
    // The offered set for the given abilities, in the panel's order.
    static QList<ShareCategory *> offeredCategories(const Abilities &abilities);
    // The WeChat targets ("微信", "朋友圈") when WeChat is configured and installed, else none.
    static QList<ShareCategory *> wechatCategories(bool wechatUsable);
    // The abilities as the running application knows them now.
    static Abilities currentAbilities();
    // Whether a share through the listed vendor can go out from here: QQ decides by its client
    // (qqUsable); a web-account vendor, whose shares the server posts for the user, needs the
    // user's live binding to it.
    static bool canShareThrough(const JurvanVendor &vendor);

private:
    QString m_icon;
    QString m_name;
    qint32 m_categoryId;
};
