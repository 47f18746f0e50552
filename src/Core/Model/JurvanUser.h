#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanRegion;
class JurvanUserScore;
class JurvanVendor;
class SimpleGroupProduct;

class DomValue;

// A person of the portal: the signed-in user, the anonymous device user, or any other user.
class JurvanUser : public pf::Coding
{
public:
    QString userId;            // number id; "(null)" when none
    QString userName;
    QString userAvatar;        // nil for the server's "default"
    QString userToken;         // a secret: never described, never archived in the clear
    QDateTime userTokenExpire;
    bool isAnoymous = false;
    qint32 role = 0;
    std::optional<double> blockedByMe;
    std::optional<double> blockedByOther;
    QDateTime VIPExpire;
    std::optional<double> isVip;
    QString desc;
    bool showLike = false;
    QString phoneNumber;
    bool following = false;
    std::shared_ptr<JurvanRegion> region;
    QString addr;
    QString provider;
    QString weiboId;
    bool shop = false;
    bool coupon = false;
    std::shared_ptr<JurvanUserScore> score;
    qint32 level = 0;
    // Statistics, group products and their cursor are not archived.
    qint32 userClipsCount = 0;
    qint32 userLinksCount = 0;
    qint32 userViewsCount = 0;
    qint32 userTopicsCount = 0;
    qint32 userFavoriteClipsCount = 0;
    qint32 userBlocksCount = 0;
    qint32 userLikesCount = 0;
    qint32 userCommentsCount = 0;
    qint32 userFollowingsCount = 0;
    qint32 userFollowersCount = 0;
    std::optional<QList<std::shared_ptr<SimpleGroupProduct>>> groups;
    QString groupNext;

    static std::shared_ptr<JurvanUser> fromDictionary(const QJsonValue &value);
    static std::shared_ptr<JurvanUser> fromDictionary(const DomValue &value);

    // Not equality by id: a profile edit, a sign-in or a new token makes a different value.
    bool operator==(const JurvanUser &other) const;
    // Signed in through that social platform.
    bool isVendorUser(const JurvanVendor &vendor) const;
    // The profile is complete.
    bool isIntegrated() const;
    QString description() const;

    QString codingClassName() const override { return QStringLiteral("JurvanUser"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    template <class Reader>
    static std::shared_ptr<JurvanUser> readFrom(const typename Reader::Value &value);
    static const ArchiveKeys<JurvanUser> &archiveKeys();
    template <class Reader>
    void readStatistics(const Reader &user);
    template <class Value>
    void readGroups(const Value &products);
};
