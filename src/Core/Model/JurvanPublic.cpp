/*
 * Reads one conversation message from server JSON, works out display values from it, and moves it
 * to and from an archive. fromDictionary fills the fields, the getters compute their answers from
 * those fields on each call, and one key table drives both encoding and decoding. The table leaves
 * out the sending state and the sticker description that was set, so an archive does not carry
 * them.
 */
#include "Core/Model/JurvanPublic.h"

#include <QStringList>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanPublic)

namespace {
const QString publicIdKey = QStringLiteral("CODINGKEY_PUBLICID");
const QString taskIdKey = QStringLiteral("CODINGKEY_TASKID");
const QString publicTypeKey = QStringLiteral("CODINGKEY_TYPE");
const QString dirKey = QStringLiteral("CODINGKEY_DIR");
const QString messageKey = QStringLiteral("CODINGKEY_MESSAGE");
const QString secondKey = QStringLiteral("CODINGKEY_SECOND");
const QString postTimeKey = QStringLiteral("CODINGKEY_POSTTIME");
const QString publicUserIdKey = QStringLiteral("CODINGKEY_USERID");
const QString publicAvatarKey = QStringLiteral("CODINGKEY_AVATAR");
const QString stickerIdKey = QStringLiteral("CODINGKEY_STICKERID");
const QString stickerIconKey = QStringLiteral("CODINGKEY_STICKERICON");
const QString publicArticleKey = QStringLiteral("CODINGKEY_ARTICLE");
}

std::shared_ptr<JurvanPublic> JurvanPublic::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto message = std::make_shared<JurvanPublic>();
    message->publicId = reader.numberText(QStringLiteral("id"));
    message->m_taskId = reader.string(QStringLiteral("taskId"));
    message->type = reader.number(QStringLiteral("type"));
    message->dir = reader.number(QStringLiteral("dir"));
    message->message = reader.string(QStringLiteral("message"));
    message->second = reader.number(QStringLiteral("second"));
    message->postTime = reader.epochWholeSecondsFromMilliseconds(QStringLiteral("postTime"));
    message->publicUserId = reader.string(QStringLiteral("userId"));
    message->avatar = reader.string(QStringLiteral("avatar"));
    // Without a sticker dictionary both sticker fields stay null, and stickerIconDesc then has no
    // icon to build from.
    if (const auto sticker = reader.dictionary(QStringLiteral("sticker"))) {
        const RecordReader stickerReader(*sticker);
        message->stickerId = stickerReader.string(QStringLiteral("id"));
        message->stickerIcon = stickerReader.string(QStringLiteral("icon"));
    }
    message->article = reader.raw(QStringLiteral("article"));
    return message;
}

QString JurvanPublic::taskId() const
{
    // Only a null id becomes 0; an id that is set but empty is returned as it is.
    return m_taskId.isNull() ? QStringLiteral("0") : m_taskId;
}

QString JurvanPublic::stickerIconDesc() const
{
    // The fallback is not stored, so it follows later changes of stickerIcon: an icon of smile
    // gives [smile].
    if (m_stickerIconDesc.isEmpty() && !stickerIcon.isEmpty())
        return QStringLiteral("[%1]").arg(stickerIcon);
    return m_stickerIconDesc;
}

QSizeF JurvanPublic::imageSize() const
{
    if (!type || JsonNumber::toInt32(*type) != 1)
        return QSizeF(0, 0);
    // The size follows the first dot of the id: abc.640.480 gives 640 by 480, while abc.jpg has
    // only two parts and gives zero. Parts after the third are ignored.
    const QStringList parts = message.split(QLatin1Char('.'));
    if (parts.size() <= 2)
        return QSizeF(0, 0);
    return QSizeF(RecordReader::intValue(parts.at(1)), RecordReader::intValue(parts.at(2)));
}

std::shared_ptr<JurvanPublic> JurvanPublic::copy() const
{
    // Copies every member, including the sending state and the set description that an archive
    // leaves out.
    return std::make_shared<JurvanPublic>(*this);
}

const ArchiveKeys<JurvanPublic> &JurvanPublic::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanPublic>;
    // Built on the first call and shared by all records after that. The conversation id is written
    // through taskId(), so a message without one is stored as 0 and comes back holding that text;
    // taskId() answers the same before and after.
    static const Keys keys{
        Keys::string(publicIdKey, &JurvanPublic::publicId),
        Keys::accessed<ArchiveValue::String>(
            taskIdKey, [](const JurvanPublic &record) { return record.taskId(); },
            [](JurvanPublic &record, const QString &stored) { record.m_taskId = stored; }),
        Keys::number(publicTypeKey, &JurvanPublic::type),
        Keys::number(dirKey, &JurvanPublic::dir),
        Keys::string(messageKey, &JurvanPublic::message),
        Keys::number(secondKey, &JurvanPublic::second),
        Keys::date(postTimeKey, &JurvanPublic::postTime),
        Keys::string(publicUserIdKey, &JurvanPublic::publicUserId),
        Keys::string(publicAvatarKey, &JurvanPublic::avatar),
        Keys::string(stickerIdKey, &JurvanPublic::stickerId),
        Keys::string(stickerIconKey, &JurvanPublic::stickerIcon),
        Keys::accessed<ArchiveValue::Variant>(
            publicArticleKey, [](const JurvanPublic &record) { return record.article.toVariant(); },
            [](JurvanPublic &record, const QVariant &stored) {
                // fromVariant would turn an invalid variant into JSON null, so a missing article
                // is set to Undefined explicitly.
                record.article =
                    stored.isValid() ? QJsonValue::fromVariant(stored) : QJsonValue(QJsonValue::Undefined);
            }),
    };
    return keys;
}

void JurvanPublic::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanPublic::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
