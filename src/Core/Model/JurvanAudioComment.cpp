#include "Core/Model/JurvanAudioComment.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanAudioComment)

std::shared_ptr<JurvanAudioComment> JurvanAudioComment::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto comment = std::make_shared<JurvanAudioComment>();
    comment->commentId = reader.string(QStringLiteral("id"));
    comment->commentUserId = reader.string(QStringLiteral("userId"));
    comment->commentUserName = reader.string(QStringLiteral("name"));
    comment->commentUserImage = reader.string(QStringLiteral("image"));
    comment->commentLikesCount = reader.numberToInt(QStringLiteral("likes"));
    comment->commentHasLiked = reader.numberToBool(QStringLiteral("liked"));
    comment->commentText = reader.string(QStringLiteral("text"));
    comment->duration = reader.numberToInt(QStringLiteral("seconds")) / 10.0;
    comment->isAudio = reader.numberToBool(QStringLiteral("type"));
    comment->createTimeInterval = reader.numberToInteger(QStringLiteral("createTime"));
    comment->source = reader.numberText(QStringLiteral("source"));
    comment->articleId = reader.numberText(QStringLiteral("articleId"));
    comment->articleTitle = reader.string(QStringLiteral("articleTitle"));
    comment->blockedByMe = reader.number(QStringLiteral("block"));
    comment->blockedByOther = reader.number(QStringLiteral("blocked"));
    comment->isPin = reader.numberToBool(QStringLiteral("pin"));
    comment->images = reader.idList(QStringLiteral("images"), QLatin1Char(';'));
    if (const auto quote = RecordReader::standardGuard(reader.raw(QStringLiteral("quote")))) {
        const RecordReader quoted(*quote);
        comment->commentToUserName = quoted.string(QStringLiteral("name"));
        comment->commentToCommentText = quoted.string(QStringLiteral("message"));
    }
    comment->floor = reader.numberToInt(QStringLiteral("floor"));
    comment->userLevel = reader.stringToInt(QStringLiteral("userLevel"));
    return comment;
}

void JurvanAudioComment::loadUserInfo(const std::shared_ptr<JurvanUser> &user)
{
    commentUserRegionName = user && user->region ? user->region->name : QString();
    commentUserAddr = user ? user->addr : QString();
    userLevel = user ? user->level : 0;
}

bool JurvanAudioComment::operator==(const JurvanAudioComment &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (U::isString(commentId, other.commentId) && U::isString(commentUserId, other.commentUserId)
            && U::isString(commentUserName, other.commentUserName)
            && U::isString(commentUserImage, other.commentUserImage));
}

std::shared_ptr<JurvanAudioComment> JurvanAudioComment::copy() const
{
    auto comment = std::make_shared<JurvanAudioComment>(*this);
    comment->commentUserRegionName = QString();
    return comment;
}

const ArchiveKeys<JurvanAudioComment> &JurvanAudioComment::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanAudioComment>;
    static const Keys keys{
        Keys::string(QStringLiteral("commentId"), &JurvanAudioComment::commentId),
        Keys::string(QStringLiteral("commentUserId"), &JurvanAudioComment::commentUserId),
        Keys::string(QStringLiteral("commentUserImage"), &JurvanAudioComment::commentUserImage),
        Keys::string(QStringLiteral("commentUserName"), &JurvanAudioComment::commentUserName),
        Keys::int32(QStringLiteral("commentLikesCount"), &JurvanAudioComment::commentLikesCount),
        Keys::boolean(QStringLiteral("commentHasLiked"), &JurvanAudioComment::commentHasLiked),
        Keys::string(QStringLiteral("commentText"), &JurvanAudioComment::commentText),
        Keys::real(QStringLiteral("duration"), &JurvanAudioComment::duration),
        Keys::boolean(QStringLiteral("isAudio"), &JurvanAudioComment::isAudio),
        Keys::integer(QStringLiteral("createTimeInterval"), &JurvanAudioComment::createTimeInterval),
        Keys::string(QStringLiteral("source"), &JurvanAudioComment::source),
        Keys::string(QStringLiteral("articleId"), &JurvanAudioComment::articleId),
        Keys::string(QStringLiteral("articleTitle"), &JurvanAudioComment::articleTitle),
        Keys::number(QStringLiteral("block"), &JurvanAudioComment::blockedByMe),
        Keys::number(QStringLiteral("blocked"), &JurvanAudioComment::blockedByOther),
        Keys::boolean(QStringLiteral("pin"), &JurvanAudioComment::isPin),
        Keys::strings(QStringLiteral("images"), &JurvanAudioComment::images),
        Keys::string(QStringLiteral("commentToUserName"), &JurvanAudioComment::commentToUserName),
        Keys::string(QStringLiteral("commentToCommentText"), &JurvanAudioComment::commentToCommentText),
        Keys::int32(QStringLiteral("floor"), &JurvanAudioComment::floor),
        Keys::string(QStringLiteral("commentUserAddr"), &JurvanAudioComment::commentUserAddr),
        Keys::int32(QStringLiteral("userLevel"), &JurvanAudioComment::userLevel),
    };
    return keys;
}

void JurvanAudioComment::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanAudioComment::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
