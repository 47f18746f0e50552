#include "Core/Model/JurvanMessage.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanMessage)

namespace {
const QString linkStart = QStringLiteral("<a href=");
const QString linkEnd = QStringLiteral("</a>");
const QString tagEnd = QStringLiteral("\">");
}

std::shared_ptr<JurvanMessage> JurvanMessage::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto message = std::make_shared<JurvanMessage>();
    message->messageId = reader.number(QStringLiteral("messageId"));
    message->createTime = reader.number(QStringLiteral("createTime"));
    message->message = reader.string(QStringLiteral("message"));
    message->takeOutArticleLink();
    message->status = reader.number(QStringLiteral("status"));
    message->userId = reader.number(QStringLiteral("userId"));
    return message;
}

void JurvanMessage::takeOutArticleLink()
{
    const qsizetype start = message.indexOf(linkStart);
    const qsizetype end = start < 0 ? -1 : message.indexOf(linkEnd, start + linkStart.size());
    if (end < 0)
        return;
    const QString received = message;
    const QString link = received.mid(start, end + linkEnd.size() - start);
    message = QString(received).remove(link).trimmed();
    const QString rest = received.mid(start + linkStart.size());
    const qsizetype tag = rest.indexOf(tagEnd);
    if (tag < 0)
        return;
    m_articleId = rest.left(tag).remove(QStringLiteral("\"/article/"));
    m_articleTitle = rest.mid(tag + tagEnd.size()).remove(linkEnd).remove(QStringLiteral("点击查看"));
}

QString JurvanMessage::statusString() const
{
    return status && JsonNumber::toInt64(*status) == 1 ? QStringLiteral("hasRead") : QStringLiteral("unread");
}

std::shared_ptr<JurvanAudioComment> JurvanMessage::convertToComment() const
{
    auto comment = std::make_shared<JurvanAudioComment>();
    comment->commentId = messageId ? JsonNumber::text(*messageId) : QString();
    comment->commentUserName = QStringLiteral("管理员:");
    comment->commentUserImage = QStringLiteral("Icon");
    comment->commentText = message;
    comment->createTimeInterval = JsonNumber::toInt64(createTime.value_or(0.0)) / 1000;
    comment->isAudio = false;
    comment->articleId = m_articleId;
    comment->articleTitle = m_articleTitle;
    return comment;
}

bool JurvanMessage::operator==(const JurvanMessage &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (U::isNumber(createTime, other.createTime) && U::isNumber(messageId, other.messageId)
            && U::isNumber(status, other.status) && U::isNumber(userId, other.userId)
            && U::isString(message, other.message));
}

const ArchiveKeys<JurvanMessage> &JurvanMessage::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanMessage>;
    static const Keys keys{
        Keys::number(QStringLiteral("messageId"), &JurvanMessage::messageId),
        Keys::number(QStringLiteral("createTime"), &JurvanMessage::createTime),
        Keys::string(QStringLiteral("message"), &JurvanMessage::message),
        Keys::number(QStringLiteral("status"), &JurvanMessage::status),
        Keys::number(QStringLiteral("userId"), &JurvanMessage::userId),
    };
    return keys;
}

void JurvanMessage::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanMessage::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
