/*
 * Reads the three reminder counts from a reply, compares them and archives them. Reply and archive
 * share the same key strings, and one table handles both encoding and decoding.
 */
#include "Core/Model/JurvanPostRemind.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanPostRemind)

namespace {
// Changing one of these strings affects the reading of replies and of existing archives alike.
const QString postRemindLikesKey = QStringLiteral("star");
const QString postRemindCommentsKey = QStringLiteral("comment");
const QString repliesKey = QStringLiteral("reply");
}

std::shared_ptr<JurvanPostRemind> JurvanPostRemind::fromDictionary(const QJsonValue &value)
{
    // A value that fails the guard gives nullptr, not a record without counts.
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto remind = std::make_shared<JurvanPostRemind>();
    remind->remindLikes = reader.number(postRemindLikesKey);
    remind->remindComments = reader.number(postRemindCommentsKey);
    remind->remindReplies = reader.number(repliesKey);
    return remind;
}

bool JurvanPostRemind::operator==(const JurvanPostRemind &other) const
{
    using U = JVSDUtilities;
    // All three counts must agree; the same object is equal without looking at them.
    return this == &other
        || (U::isNumber(remindLikes, other.remindLikes) && U::isNumber(remindComments, other.remindComments)
            && U::isNumber(remindReplies, other.remindReplies));
}

const ArchiveKeys<JurvanPostRemind> &JurvanPostRemind::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanPostRemind>;
    // Created on first use and kept for the whole run, so the returned reference stays valid.
    static const Keys keys{
        Keys::number(postRemindLikesKey, &JurvanPostRemind::remindLikes),
        Keys::number(postRemindCommentsKey, &JurvanPostRemind::remindComments),
        Keys::number(repliesKey, &JurvanPostRemind::remindReplies),
    };
    return keys;
}

void JurvanPostRemind::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanPostRemind::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
