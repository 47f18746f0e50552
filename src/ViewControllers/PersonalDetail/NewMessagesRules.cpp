/*
 * Derives what the message list shows and does from a message's type and the objects attached to
 * it, reads page replies and filters out repeated messages. rowKind() and tapAction() each switch
 * over typeOf() on their own, so a new type needs a case in both. unseen() and notShown() share
 * the same id filter and differ in how many shown rows they compare. No state is kept between
 * calls.
 */
#include "ViewControllers/PersonalDetail/NewMessagesRules.h"

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {

// Matched against the number a message carries, so the values must not be renumbered.
enum MessageType { System = 0, Follow = 1, Like = 2, Comment = 3, SoldOrder = 4, PlacedOrder = 5, Product = 6 };

// A missing or fractional type gives none: 3.0 is read as 3, while 3.5 is refused instead of being
// rounded to a comment. Callers turn none into -1, which matches no enumerator and lands in their
// default branch.
std::optional<int> typeOf(const JurvanNewMessage &message)
{
    if (!message.type || *message.type != std::floor(*message.type))
        return std::nullopt;
    return JsonNumber::toInt32(*message.type);
}

QSet<QString> idsOf(const NewMessagesRules::Messages &messages)
{
    QSet<QString> ids;
    for (const auto &message : messages)
        ids.insert(message->messageId);
    return ids;
}

// Keeps the order of the messages given, which the merged and appended rows then take over.
NewMessagesRules::Messages without(const QSet<QString> &ids, const NewMessagesRules::Messages &messages)
{
    NewMessagesRules::Messages kept;
    for (const auto &message : messages) {
        if (!ids.contains(message->messageId))
            kept.append(message);
    }
    return kept;
}

} // namespace

NewMessagesRules::RowKind NewMessagesRules::rowKind(const JurvanNewMessage &message)
{
    switch (typeOf(message).value_or(-1)) {
    case System:
    case Product:
        return RowKind::System;
    case Follow:
        return RowKind::Follow;
    case Like:
        return RowKind::Like;
    case Comment:
        // One message type has two row kinds: extensionType 0 is a comment row, any other value an
        // activity row. tapAction() makes no such difference and gives both the comment sheet.
        return message.extensionType == 0 ? RowKind::Comment : RowKind::Activity;
    case SoldOrder:
    case PlacedOrder:
        return RowKind::Order;
    default:
        return RowKind::Hidden;
    }
}

QString NewMessagesRules::cellIdentifier(RowKind kind)
{
    switch (kind) {
    case RowKind::Follow:
        return QStringLiteral("CellIdentifierFollow");
    case RowKind::Like:
        return QStringLiteral("CellIdentifierLike");
    case RowKind::Comment:
        return QStringLiteral("CellIdentifierComment");
    case RowKind::Activity:
        return QStringLiteral("CellIdentifierActivity");
    case RowKind::Order:
        return QStringLiteral("CellIdentifierOrder");
    case RowKind::System:
    // Hidden uses the system identifier because both kinds are shown by the same cell and can
    // share reused ones.
    case RowKind::Hidden:
        break;
    }
    return QStringLiteral("CellIdentifierSystem");
}

NewMessagesRules::TapAction NewMessagesRules::tapAction(const JurvanNewMessage &message)
{
    switch (typeOf(message).value_or(-1)) {
    case System:
    case Like:
    case SoldOrder:
    case PlacedOrder:
        return TapAction::OpenSubject;
    case Comment:
        return TapAction::CommentSheet;
    case Product:
        return TapAction::Product;
    // Follow falls in here along with unknown types, so a tap on either does nothing.
    default:
        return TapAction::Nothing;
    }
}

// The order of the checks decides when a message carries several objects: a post wins over an
// article. An article with an empty id is passed over, so a message that also has an order with id
// 12 gives Order.
NewMessagesRules::Subject NewMessagesRules::subjectOf(const JurvanNewMessage &message)
{
    if (message.contrib)
        return Subject::Post;
    if (message.article && !message.article->articleId.isEmpty())
        return Subject::Article;
    if (message.order && !message.order->orderId.isEmpty())
        return Subject::Order;
    if (message.coupon)
        return Subject::Coupon;
    return Subject::None;
}

std::optional<NewMessagesRules::PageReply> NewMessagesRules::pageOfReply(const QJsonValue &reply, bool failed)
{
    if (failed || !reply.isObject())
        return std::nullopt;
    const QJsonObject object = reply.toObject();
    PageReply page;
    // A missing list still makes a usable page: an object holding only a "next" of 40 gives no
    // messages and the cursor 40. It is not a failure, so a replacing fetch then empties the rows.
    for (const QJsonValue &item : JurvanAPIUtil::arrayOrNilOfData(object.value(QStringLiteral("items"))).value_or(QJsonArray())) {
        if (auto message = JurvanNewMessage::fromDictionary(item))
            page.messages.append(message);
    }
    page.next = JurvanAPIUtil::stringOrNilOfData(object.value(QStringLiteral("next")));
    return page;
}

NewMessagesRules::Messages NewMessagesRules::unseen(const Messages &shown, const Messages &reply)
{
    // mid() stops at the end of a shorter list, so fewer than kMergeWindow rows need no check.
    // Shown a, b and reply c, a, d give c, d.
    return without(idsOf(shown.mid(0, kMergeWindow)), reply);
}

NewMessagesRules::Messages NewMessagesRules::notShown(const Messages &shown, const Messages &page)
{
    // Compares with every shown row, not just the merge window, because a further page overlaps
    // the older rows at the end of the list.
    return without(idsOf(shown), page);
}

QString NewMessagesRules::otherUserIdOf(const JurvanNewMessage &message, const QString &currentUserId)
{
    QString userId = message.user ? message.user->userId : QString();
    if (userId.isEmpty())
        userId = message.userId;
    // toLongLong() gives 0 for text that is not a number, so such an id is refused by the same
    // test as 0 and negative ones.
    if (userId.isEmpty() || userId.toLongLong() < 1 || userId == currentUserId)
        return QString();
    return userId;
}

qsizetype NewMessagesRules::rowOfRemovedComment(const Messages &rows, const JurvanAudioComment *comment,
                                                const JurvanPost *post)
{
    // Without this check an empty id would match the first message that has no comment id either.
    if (!comment || comment->commentId.isEmpty())
        return -1;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const JurvanNewMessage &message = *rows.at(row);
        // The attached comment's id takes precedence; cmtId counts only when no comment object is
        // attached.
        const QString commentId = message.comment ? message.comment->commentId : message.cmtId;
        if (commentId != comment->commentId)
            continue;
        // Posts are compared only when both sides name one. A message without a post still matches
        // by its comment id alone.
        if (post && message.contrib && message.contrib->postId != post->postId)
            continue;
        return row;
    }
    return -1;
}
