#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Images/Image.h"

// A social platform for sign-in and sharing, with the current user's binding to it.
class JurvanVendor : public pf::Coding
{
public:
    QString vendorId;
    QString vendorName;
    QString vendorIcon;
    QString vendorAuthUrl;
    QString bindName;
    bool binded = false;
    QString userId;
    QString userName;
    QString userUrl;
    QDateTime bindingExpiredDate;
    QString ssoKey;
    QString ssoSecret;   // ready for use; never described, never archived in the clear
    QString ssoCallback;

    // Accepts an empty dictionary.
    static std::shared_ptr<JurvanVendor> fromDictionary(const QJsonValue &value);
    // The first saved vendor whose id is the number's decimal text; nil when none is saved.
    // GUI thread.
    static std::shared_ptr<JurvanVendor> vendorOfVendorId(qint32 vendorNumber);
    // The usable secret: the server's secret rotated left by 1 to 5 characters, chosen by the
    // token's first character. Nil when the secret is too short to rotate.
    static QString decryptSSOSecret(const QString &secret, const QString &token);

    // The binding has run out (an expiry equal to now counts); NO without an expiry date.
    bool expired() const;
    // The binding's words on the account screen: "点击绑定", "已绑定", "重新绑定", or nothing
    // for the vendor the current user signed in through. GUI thread.
    QString statusString() const;
    // The platform's share icon, in colour while bound and grey otherwise; null for a platform
    // without one. GUI thread.
    pf::Image statusImage() const;
    // Expiry is one compared field; the same object is always equal to itself.
    bool operator==(const JurvanVendor &other) const;
    QString description() const { return vendorId; }

    QString codingClassName() const override { return QStringLiteral("JurvanVendor"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanVendor> &archiveKeys();
    static QString encryptSSOSecret(const QString &secret, const QString &token);
    static qsizetype rotationCount(const QString &token);
    void readSingleSignOn(const QJsonValue &key);
};
