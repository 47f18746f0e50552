#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanAudioComment;
class JurvanNewMessage;
class JurvanPost;

// The message centre's rules that need no screen: which row kind shows a message and what a tap
// on it does, what a page reply holds, when paging ends, which messages a counts change adds and
// which row a comment removed elsewhere takes. Pure functions, any thread.
class NewMessagesRules
{
public:
    using Messages = QList<std::shared_ptr<JurvanNewMessage>>;

    enum class RowKind { System, Follow, Like, Comment, Activity, Order, Hidden };
    enum class TapAction { Nothing, OpenSubject, CommentSheet, Product };
    enum class Subject { None, Post, Article, Order, Coupon };

    // What a usable page reply holds; `next` is null when the reply carries no cursor.
    struct PageReply
    {
        Messages messages;
        QString next;
    };

    // Segment index -> the server's message type.
    static inline const QStringList SegmentTypes{JurvanSDLibraryMessagesTypeAll, JurvanSDLibraryMessagesTypeComment};
    // Only the newest rows are compared when a counts change merges.
    static constexpr qsizetype kMergeWindow = 20;
    static constexpr qreal kFollowRowHeight = 56.5;

    NewMessagesRules() = delete;

    static RowKind rowKind(const JurvanNewMessage &message);
    static QString cellIdentifier(RowKind kind);
    static TapAction tapAction(const JurvanNewMessage &message);
    // The first the message has of: a post, an article with an id, an order with an id, a coupon.
    static Subject subjectOf(const JurvanNewMessage &message);
    // Null for a failed request or a reply that is not a dictionary. Elements that give no
    // message are skipped; a missing or wrongly typed "items" gives none. A numeric "next" is
    // read as its text.
    static std::optional<PageReply> pageOfReply(const QJsonValue &reply, bool failed);
    // The reply's messages whose id is not among the first kMergeWindow shown rows, in reply order.
    static Messages unseen(const Messages &shown, const Messages &reply);
    // The page's messages not already shown, so that a cursor a merge shifted repeats no row.
    static Messages notShown(const Messages &shown, const Messages &page);
    // The other user an avatar tap opens: the message user's id, else the message's own; empty
    // for none, an id below 1 or the current user.
    static QString otherUserIdOf(const JurvanNewMessage &message, const QString &currentUserId);
    // The row of the comment removed elsewhere: the first message about that comment, within the
    // post's messages when a post is named; -1 for none. Never a row only because it shares the post.
    static qsizetype rowOfRemovedComment(const Messages &rows, const JurvanAudioComment *comment,
                                         const JurvanPost *post);
};
