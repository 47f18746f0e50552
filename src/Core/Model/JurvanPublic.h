#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QJsonValue>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// One message of a conversation: text, picture, voice or sticker.
class JurvanPublic : public pf::Coding
{
public:
    QString publicId;             // only from a number
    std::optional<double> type;   // 0 text (stickers too), 1 picture, 2 voice
    std::optional<double> dir;    // 0: sent by the current user
    QString message;              // text, image id, voice file name or sticker icon
    std::optional<double> second; // voice length in seconds
    QDateTime postTime;
    QString publicUserId;
    QString avatar;
    QString stickerId;
    QString stickerIcon;
    QJsonValue article;           // as received
    // Sending state of a placeholder on the device; not archived.
    bool isLocalResource = false;
    QVariantMap localAudioInfo;
    qint32 performingStatus = 0;  // 0 none, 1 being sent, 2 failed

    static constexpr double TextType = 0;
    static constexpr double PictureType = 1;
    static constexpr double VoiceType = 2;
    static constexpr qint32 SendingStatus = 1;
    static constexpr qint32 FailedStatus = 2;

    static std::shared_ptr<JurvanPublic> fromDictionary(const QJsonValue &value);

    // "0" when the message has no conversation.
    QString taskId() const;
    void setTaskId(const QString &taskId) { m_taskId = taskId; }
    // "[icon]" when no description was set and the sticker has an icon.
    QString stickerIconDesc() const;
    void setStickerIconDesc(const QString &description) { m_stickerIconDesc = description; }
    // The size written in a picture's image id; zero for other messages.
    QSizeF imageSize() const;
    std::shared_ptr<JurvanPublic> copy() const;

    QString codingClassName() const override { return QStringLiteral("JurvanPublic"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanPublic> &archiveKeys();
    QString m_taskId;
    QString m_stickerIconDesc;
};
