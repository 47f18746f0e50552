#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanUser;

// A comment under an article, post, shop or provider: text, text with pictures, or voice.
class JurvanAudioComment : public pf::Coding
{
public:
    QString commentId;
    QString commentUserId;
    QString commentUserName;
    QString commentUserImage;
    qint32 commentLikesCount = 0;
    bool commentHasLiked = false;
    QString commentText;
    double duration = 0.0; // seconds; the server counts tenths
    bool isAudio = false;
    qint64 createTimeInterval = 0; // seconds since 1970
    QString source;
    QString articleId;
    QString articleTitle;
    std::optional<double> blockedByMe;    // archived as "block"
    std::optional<double> blockedByOther; // archived as "blocked"
    bool isPin = false;                   // archived as "pin"
    std::optional<QStringList> images;
    QString commentToUserName;
    QString commentToCommentText;
    qint32 floor = 0;
    qint32 userLevel = 0;
    // Filled on the device; only the address is archived.
    QString commentUserRegionName;
    QString commentUserAddr;
    QString commentToCommentId;
    QUrl commentFileUrl;
    qint32 audioType = 0;

    static std::shared_ptr<JurvanAudioComment> fromDictionary(const QJsonValue &value);

    // Author data of a comment written on this device, from the given user (the current one);
    // without a user the three fields become nil, nil and 0.
    void loadUserInfo(const std::shared_ptr<JurvanUser> &user);

    // Same id, author id, author name and avatar.
    bool operator==(const JurvanAudioComment &other) const;
    // Every field but the region name.
    std::shared_ptr<JurvanAudioComment> copy() const;

    QString codingClassName() const override { return QStringLiteral("JurvanAudioComment"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanAudioComment> &archiveKeys();
};
