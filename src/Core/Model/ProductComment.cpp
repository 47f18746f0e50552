#include "Core/Model/ProductComment.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/EpochDate.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(ProductComment)

namespace {
const QString hotKey = QStringLiteral("hot");
const QString textKey = QStringLiteral("text");
const QString likesKey = QStringLiteral("likes");
const QString likedKey = QStringLiteral("liked");
const QString userNameArchiveKey = QStringLiteral("userName");
const QString userAvatarArchiveKey = QStringLiteral("userAvatar");
} // namespace

std::shared_ptr<ProductComment> ProductComment::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto comment = std::make_shared<ProductComment>();
    comment->commentId = reader.string(RecordKeys::id);
    comment->hot = reader.stringToInt(hotKey) > 0;
    comment->content = reader.string(textKey);
    comment->userName = reader.string(RecordKeys::name);
    comment->userAvatar = reader.string(RecordKeys::image);
    comment->userId = reader.string(RecordKeys::userId);
    // Seconds, not milliseconds, sent as a number or as text; missing gives the epoch itself.
    comment->createTime = EpochDate::fromSeconds(RecordReader::integerValue(reader.string(RecordKeys::createTime)));
    comment->likedCount = reader.stringToInt(likesKey);
    comment->liked = reader.stringToInt(likedKey) > 0;
    return comment;
}

const ArchiveKeys<ProductComment> &ProductComment::archiveKeys()
{
    using Keys = ArchiveKeys<ProductComment>;
    static const Keys keys{
        Keys::string(RecordKeys::id, &ProductComment::commentId),
        Keys::string(textKey, &ProductComment::content),
        Keys::boolean(hotKey, &ProductComment::hot),
        Keys::string(userNameArchiveKey, &ProductComment::userName),
        Keys::string(RecordKeys::userId, &ProductComment::userId),
        Keys::string(userAvatarArchiveKey, &ProductComment::userAvatar),
        Keys::date(RecordKeys::createTime, &ProductComment::createTime),
        Keys::boolean(likedKey, &ProductComment::liked),
        Keys::int32(likesKey, &ProductComment::likedCount),
    };
    return keys;
}

void ProductComment::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void ProductComment::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
