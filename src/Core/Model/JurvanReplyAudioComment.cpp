/*
 * Reads a reply from JSON, compares replies, archives them and converts them to an ordinary audio
 * comment. Two tables pair each key with a member pointer, and reading, comparing and archiving
 * all loop over them. A field added to a table is thus covered by all three at once, while
 * convertToComment picks its fields by hand.
 */
#include "Core/Model/JurvanReplyAudioComment.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanReplyAudioComment)

namespace {

using Reply = JurvanReplyAudioComment;

// Every JSON key and archive key equals the property name.
const std::pair<QString, std::optional<double> Reply::*> numberFields[] = {
    {QStringLiteral("articleId"), &Reply::articleId},   {QStringLiteral("commentId"), &Reply::commentId},
    {QStringLiteral("commentType"), &Reply::commentType}, {QStringLiteral("commentUserId"), &Reply::commentUserId},
    {QStringLiteral("createTime"), &Reply::createTime}, {QStringLiteral("itemId"), &Reply::itemId},
    {QStringLiteral("seconds"), &Reply::seconds},       {QStringLiteral("status"), &Reply::status},
    {QStringLiteral("type"), &Reply::type},             {QStringLiteral("userId"), &Reply::userId},
};
const std::pair<QString, QString Reply::*> stringFields[] = {
    {QStringLiteral("avatar"), &Reply::avatar}, {QStringLiteral("displayName"), &Reply::displayName},
    {QStringLiteral("text"), &Reply::text},     {QStringLiteral("title"), &Reply::title},
};

// A missing number becomes a null string, so it stays distinct from a real 0.
QString decimalText(const std::optional<double> &number)
{
    return number ? JsonNumber::text(*number) : QString();
}

} // namespace

std::shared_ptr<JurvanReplyAudioComment> JurvanReplyAudioComment::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto reply = std::make_shared<JurvanReplyAudioComment>();
    for (const auto &[key, field] : numberFields)
        (*reply).*field = reader.number(key);
    for (const auto &[key, field] : stringFields)
        (*reply).*field = reader.string(key);
    return reply;
}

// Compares all fourteen fields, since every one is in a table. The JVSDUtilities helpers decide
// how missing values compare.
bool JurvanReplyAudioComment::operator==(const JurvanReplyAudioComment &other) const
{
    if (this == &other)
        return true;
    for (const auto &[key, field] : numberFields) {
        if (!JVSDUtilities::isNumber(this->*field, other.*field))
            return false;
    }
    for (const auto &[key, field] : stringFields) {
        if (!JVSDUtilities::isString(this->*field, other.*field))
            return false;
    }
    return true;
}

// Makes a new comment on each call, independent of the reply. The item id, status, type and both
// user ids are not carried over.
std::shared_ptr<JurvanAudioComment> JurvanReplyAudioComment::convertToComment() const
{
    auto comment = std::make_shared<JurvanAudioComment>();
    comment->articleId = decimalText(articleId);
    comment->articleTitle = title;
    comment->commentId = decimalText(commentId);
    // The reply counts tenths, so 125 becomes 12.5 seconds. Dividing by 10.0 keeps the fraction,
    // and a missing value gives 0.
    comment->duration = seconds.value_or(0.0) / 10.0;
    comment->commentUserName = displayName;
    comment->commentUserImage = avatar;
    comment->commentText = text;
    // A missing type counts as 0, which means not audio; any other number means audio.
    comment->isAudio = commentType.value_or(0.0) != 0.0;
    // Milliseconds become whole seconds. The conversion to an integer comes first so that the
    // division drops the remainder: 1500999 gives 1500.
    comment->createTimeInterval = JsonNumber::toInt64(createTime.value_or(0.0)) / 1000;
    return comment;
}

const ArchiveKeys<JurvanReplyAudioComment> &JurvanReplyAudioComment::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanReplyAudioComment>;
    // The list is assembled at run time from the two tables, numbers first, then strings. This
    // happens once, on the first call, which must come after the tables themselves have been
    // initialised.
    static const Keys keys = [] {
        QList<Keys::Key> list;
        for (const auto &[key, field] : numberFields)
            list.append(Keys::number(key, field));
        for (const auto &[key, field] : stringFields)
            list.append(Keys::string(key, field));
        return Keys(list);
    }();
    return keys;
}

void JurvanReplyAudioComment::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanReplyAudioComment::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
