#include "Core/Model/JurvanAudioComment.h"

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

void JurvanAudioComment::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("commentId"), commentId);
    coder.encodeString(QStringLiteral("commentUserId"), commentUserId);
    coder.encodeString(QStringLiteral("commentUserImage"), commentUserImage);
    coder.encodeString(QStringLiteral("commentUserName"), commentUserName);
    coder.encodeInt32(QStringLiteral("commentLikesCount"), commentLikesCount);
    coder.encodeBool(QStringLiteral("commentHasLiked"), commentHasLiked);
    coder.encodeString(QStringLiteral("commentText"), commentText);
    coder.encodeDouble(QStringLiteral("duration"), duration);
    coder.encodeBool(QStringLiteral("isAudio"), isAudio);
    coder.encodeInteger(QStringLiteral("createTimeInterval"), createTimeInterval);
    coder.encodeString(QStringLiteral("source"), source);
    coder.encodeString(QStringLiteral("articleId"), articleId);
    coder.encodeString(QStringLiteral("articleTitle"), articleTitle);
    RecordCoding::encodeNumber(coder, QStringLiteral("block"), blockedByMe);
    RecordCoding::encodeNumber(coder, QStringLiteral("blocked"), blockedByOther);
    coder.encodeBool(QStringLiteral("pin"), isPin);
    RecordCoding::encodeStrings(coder, QStringLiteral("images"), images);
    coder.encodeString(QStringLiteral("commentToUserName"), commentToUserName);
    coder.encodeString(QStringLiteral("commentToCommentText"), commentToCommentText);
    coder.encodeInt32(QStringLiteral("floor"), floor);
    coder.encodeString(QStringLiteral("commentUserAddr"), commentUserAddr);
    coder.encodeInt32(QStringLiteral("userLevel"), userLevel);
}

void JurvanAudioComment::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    commentId = coder.decodeString(QStringLiteral("commentId"));
    commentUserId = coder.decodeString(QStringLiteral("commentUserId"));
    commentUserImage = coder.decodeString(QStringLiteral("commentUserImage"));
    commentUserName = coder.decodeString(QStringLiteral("commentUserName"));
    commentLikesCount = coder.decodeInt32(QStringLiteral("commentLikesCount"));
    commentHasLiked = coder.decodeBool(QStringLiteral("commentHasLiked"));
    commentText = coder.decodeString(QStringLiteral("commentText"));
    duration = coder.decodeDouble(QStringLiteral("duration"));
    isAudio = coder.decodeBool(QStringLiteral("isAudio"));
    createTimeInterval = coder.decodeInteger(QStringLiteral("createTimeInterval"));
    source = coder.decodeString(QStringLiteral("source"));
    articleId = coder.decodeString(QStringLiteral("articleId"));
    articleTitle = coder.decodeString(QStringLiteral("articleTitle"));
    blockedByMe = RecordCoding::decodeNumber(coder, QStringLiteral("block"));
    blockedByOther = RecordCoding::decodeNumber(coder, QStringLiteral("blocked"));
    isPin = coder.decodeBool(QStringLiteral("pin"));
    images = RecordCoding::decodeStrings(coder, QStringLiteral("images"));
    commentToUserName = coder.decodeString(QStringLiteral("commentToUserName"));
    commentToCommentText = coder.decodeString(QStringLiteral("commentToCommentText"));
    floor = coder.decodeInt32(QStringLiteral("floor"));
    commentUserAddr = coder.decodeString(QStringLiteral("commentUserAddr"));
    userLevel = coder.decodeInt32(QStringLiteral("userLevel"));
}
