#pragma once

#include "Core/API/Community/JurvanSDLibraryPublics.h"

#include <QSet>
#include <QStringList>

// The stored messages of one open conversation, oldest first, with what the screen derives from
// them: the time separators and the picture ids of the album. A message is held once per server
// id: a second copy (a poll's page racing a send's confirmation, overlapping pages) replaces its
// row in place. GUI thread only.
class ConversationMessages
{
public:
    using PublicList = JurvanSDLibraryPublics::PublicList;

    // A first page: the messages become exactly these.
    void reset(const PublicList &messages);
    // Newer messages: each replaces the row of its server id or is appended. Answers how many
    // rows were added.
    qsizetype merge(const PublicList &messages);
    // An earlier page goes above the shown messages; copies of shown ones are left out. Answers
    // how many rows were added.
    qsizetype prepend(const PublicList &messages);

    const PublicList &messages() const { return m_messages; }
    // The oldest and the newest message with a server id; null when there is none.
    QString firstServerId() const;
    QString lastServerId() const;
    // The picture ids of the album, oldest first, one per picture row.
    QStringList imageIds() const;
    // The server's own copy of a placeholder whose send had an unknown outcome: the newest row
    // after `sentAfterId` (the last server id known when the send began) of the same direction,
    // kind and content (a sticker by its bundle and icon, whatever text the server gives it; a
    // voice clip by its length), leaving out the rows in `claimed` (copies of other placeholders).
    std::shared_ptr<JurvanPublic> serverCopyOf(const JurvanPublic &placeholder, const QString &sentAfterId,
                                               const QSet<QString> &claimed = {}) const;
    // Whether a row shows the time above it: more than 30 minutes after the row before.
    bool separatorShown(qsizetype row) const;

private:
    qsizetype indexOfServerId(const QString &publicId) const;

    PublicList m_messages;
};
