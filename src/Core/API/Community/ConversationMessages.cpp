/*
 * Holds the messages of one conversation in display order and fits server pages into it. reset
 * replaces the list, merge updates known messages and adds new ones at the end, and prepend puts
 * an older page on top; all three first remove repeats within the incoming page. Messages are
 * recognised by server id, and those without one are never treated as repeats. serverCopyOf pairs
 * a local placeholder with its stored message by content instead.
 */
#include "Core/API/Community/ConversationMessages.h"

#include "Core/Model/JurvanPublic.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"

namespace {

constexpr qint64 SeparatorGapSeconds = 1800;

// Pages from the server may hold several copies of one message: the last one wins.
JurvanSDLibraryPublics::PublicList withoutRepeats(const JurvanSDLibraryPublics::PublicList &messages)
{
    JurvanSDLibraryPublics::PublicList kept;
    QSet<QString> seen;
    // Walking from the end and prepending keeps the order while the last copy survives: ids 1, 2,
    // 1 leave 2 and the second 1.
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        const QString &id = (*it)->publicId;
        if (!id.isEmpty() && seen.contains(id))
            continue;
        seen.insert(id);
        kept.prepend(*it);
    }
    return kept;
}

bool sameContent(const JurvanPublic &placeholder, const JurvanPublic &stored)
{
    if (!JVSDUtilities::isNumber(placeholder.dir, stored.dir) || !JVSDUtilities::isNumber(placeholder.type, stored.type))
        return false;
    switch (qint64(placeholder.type.value_or(0))) {
    case 0:
        if (!placeholder.stickerId.isEmpty())
            return placeholder.stickerId == stored.stickerId && placeholder.stickerIcon == stored.stickerIcon;
        // The server's text may be the placeholder's in square brackets: "smile" matches both
        // "smile" and "[smile]".
        return (placeholder.message == stored.message || u'[' + placeholder.message + u']' == stored.message)
            && placeholder.stickerId == stored.stickerId && placeholder.stickerIcon == stored.stickerIcon;
    case 1: // an uploaded picture is known by its image id
        // A picture that is still a local resource is not compared by image id, so it matches any
        // stored picture that passed the direction and type checks above.
        return placeholder.isLocalResource || placeholder.message == stored.message;
    case 2:
        return JVSDUtilities::isNumber(placeholder.second, stored.second);
    default:
        return true;
    }
}

} // namespace

void ConversationMessages::reset(const PublicList &messages)
{
    m_messages = withoutRepeats(messages);
}

qsizetype ConversationMessages::merge(const PublicList &messages)
{
    qsizetype added = 0;
    for (const auto &message : withoutRepeats(messages)) {
        const qsizetype row = indexOfServerId(message->publicId);
        if (row >= 0) {
            // The newer copy takes the old one's row, so rows do not shift and the returned count
            // covers appended messages only.
            m_messages[row] = message;
        } else {
            m_messages.append(message);
            ++added;
        }
    }
    return added;
}

qsizetype ConversationMessages::prepend(const PublicList &messages)
{
    PublicList page;
    for (const auto &message : withoutRepeats(messages)) {
        // Messages already held are dropped here, not refreshed as in merge. The returned size is
        // thus the number of rows by which the old ones moved down.
        if (indexOfServerId(message->publicId) < 0)
            page.append(message);
    }
    m_messages = page + m_messages;
    return page.size();
}

QString ConversationMessages::firstServerId() const
{
    for (const auto &message : m_messages) {
        if (!message->publicId.isEmpty())
            return message->publicId;
    }
    return QString();
}

QString ConversationMessages::lastServerId() const
{
    for (auto it = m_messages.crbegin(); it != m_messages.crend(); ++it) {
        if (!(*it)->publicId.isEmpty())
            return (*it)->publicId;
    }
    return QString();
}

QStringList ConversationMessages::imageIds() const
{
    QStringList ids;
    for (const auto &message : m_messages) {
        if (message->type == JurvanPublic::PictureType)
            ids.append(message->message);
    }
    return ids;
}

std::shared_ptr<JurvanPublic> ConversationMessages::serverCopyOf(const JurvanPublic &placeholder,
                                                                const QString &sentAfterId,
                                                                const QSet<QString> &claimed) const
{
    // Ids are compared as numbers, since as text "100" would sort before "99". After id 50, stored
    // messages 49, 51 and 52 are tried as 52, then 51, and 49 is skipped. The claimed ids let two
    // placeholders with equal content pair with different stored messages, provided the caller
    // adds each id once it is matched.
    const qint64 after = RecordReader::integerValue(sentAfterId);
    for (auto it = m_messages.crbegin(); it != m_messages.crend(); ++it) {
        const auto &stored = *it;
        if (stored->publicId.isEmpty() || RecordReader::integerValue(stored->publicId) <= after
            || claimed.contains(stored->publicId))
            continue;
        if (sameContent(placeholder, *stored))
            return stored;
    }
    return nullptr;
}

bool ConversationMessages::separatorShown(qsizetype row) const
{
    if (row < 1 || row >= m_messages.size())
        return false;
    const QDateTime &before = m_messages.at(row - 1)->postTime;
    const QDateTime &at = m_messages.at(row)->postTime;
    // The gap must exceed the limit: 1800 seconds show no separator, 1801 do. Times running
    // backwards give a negative gap and show none.
    return before.isValid() && at.isValid() && before.secsTo(at) > SeparatorGapSeconds;
}

qsizetype ConversationMessages::indexOfServerId(const QString &publicId) const
{
    // Without this test, a message lacking an id would be found as any other that lacks one, and
    // merge would overwrite it.
    if (publicId.isEmpty())
        return -1;
    for (qsizetype row = m_messages.size() - 1; row >= 0; --row) {
        if (m_messages.at(row)->publicId == publicId)
            return row;
    }
    return -1;
}
