/*
 * Works out the texts and choices for product messages from the values passed in, keeping no state
 * between calls.
 */
#include "ViewControllers/Commerce/ProductCommentRules.h"

#include <algorithm>
#include <limits>

QString ProductCommentRules::replyText(const QString &userName, const QString &text)
{
    // Both values are filled in by one call, so a user name containing "%2" is not replaced by the
    // text.
    return QStringLiteral("回复 %1: %2").arg(userName, text);
}

QString ProductCommentRules::placeholder(const QString &replyingUserName, bool replying)
{
    return replying ? QStringLiteral("回复 %1:").arg(replyingUserName) : Placeholder;
}

QString ProductCommentRules::title(qint32 count)
{
    return count < 1 ? Title : QStringLiteral("%1 (%2)").arg(Title).arg(count);
}

qint32 ProductCommentRules::toggledLikeCount(bool liked, qint32 likedCount)
{
    // The sum is made in 64 bits so that a like at the 32-bit maximum cannot overflow; it stays at
    // the maximum, and an unlike at 0 stays 0.
    const qint64 count = qint64(likedCount) + (liked ? -1 : 1);
    return qint32(std::clamp<qint64>(count, 0, std::numeric_limits<qint32>::max()));
}

bool ProductCommentRules::isLoginUser(int loginType, bool vipNow, bool anonymous)
{
    return (loginType != 0 && vipNow) || !anonymous;
}

bool ProductCommentRules::isOwn(const QString &authorId, const QString &currentUserId)
{
    // Without the first check, an empty author would match an empty current user.
    return !authorId.isEmpty() && authorId == currentUserId;
}

bool ProductCommentRules::opensAuthorHome(const QString &authorId, const QString &currentUserId)
{
    // Not the opposite of isOwn: both are false for an empty author.
    return !authorId.isEmpty() && authorId != currentUserId;
}

ProductCommentRules::SheetAction ProductCommentRules::sheetAction(const QString &authorId,
                                                                  const QString &currentUserId)
{
    return isOwn(authorId, currentUserId) ? SheetAction::Delete : SheetAction::Report;
}

QString ProductCommentRules::sheetActionTitle(SheetAction action)
{
    return action == SheetAction::Delete ? QStringLiteral("删除") : QStringLiteral("举报");
}
