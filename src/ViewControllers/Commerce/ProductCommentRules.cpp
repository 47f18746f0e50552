#include "ViewControllers/Commerce/ProductCommentRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonObject>

#include <algorithm>
#include <limits>

QString ProductCommentRules::replyText(const QString &userName, const QString &text)
{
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

qint32 ProductCommentRules::countOfReply(const QJsonValue &reply, const QString &key)
{
    const QString text = JurvanAPIUtil::stringOrNilOfData(reply.toObject().value(key));
    bool ok = false;
    const qint32 count = text.trimmed().toInt(&ok);
    return ok ? count : 0;
}

QString ProductCommentRules::nextOfReply(const QJsonValue &reply)
{
    static const QString noMore = QStringLiteral("-1");
    const QString next = JurvanAPIUtil::stringOrNilOfData(reply.toObject().value(QStringLiteral("next")));
    return next.trimmed().isEmpty() ? noMore : next;
}

QString ProductCommentRules::messageOfReply(const QJsonValue &reply, const QString &fallback)
{
    const QString message = JurvanAPIUtil::stringOrNilOfData(reply.toObject().value(QStringLiteral("message")));
    return message.isEmpty() ? fallback : message;
}

qint32 ProductCommentRules::toggledLikeCount(bool liked, qint32 likedCount)
{
    const qint64 count = qint64(likedCount) + (liked ? -1 : 1);
    return qint32(std::clamp<qint64>(count, 0, std::numeric_limits<qint32>::max()));
}

bool ProductCommentRules::isLoginUser(int loginType, bool vipNow, bool anonymous)
{
    return (loginType != 0 && vipNow) || !anonymous;
}

bool ProductCommentRules::isOwn(const QString &authorId, const QString &currentUserId)
{
    return !authorId.isEmpty() && authorId == currentUserId;
}

bool ProductCommentRules::opensAuthorHome(const QString &authorId, const QString &currentUserId)
{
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
