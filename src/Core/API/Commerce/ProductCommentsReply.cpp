/*
 * Turns a comment list reply into a page of messages, a paging mark and a total. pageOf first
 * rejects errors and unsuccessful replies, then the helpers read the parts separately, so an
 * unreadable total or mark does not cost the messages.
 */
#include "Core/API/Commerce/ProductCommentsReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductComment.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QHash<QString, std::shared_ptr<JurvanUser>> commentUsersById(const QJsonValue &users)
{
    QHash<QString, std::shared_ptr<JurvanUser>> byId;
    for (const QJsonValue &entry : users.toArray()) {
        // Users without an id are left out, and of two entries with the same id the later one
        // wins.
        if (auto user = JurvanUser::fromDictionary(entry); user && !user->userId.isEmpty())
            byId.insert(user->userId, user);
    }
    return byId;
}

ProductCommentsReply::Comments commentsOfPage(const QJsonObject &page)
{
    const auto users = commentUsersById(page.value(QStringLiteral("users")));
    ProductCommentsReply::Comments comments;
    for (const QJsonValue &item : page.value(QStringLiteral("items")).toArray()) {
        auto comment = ProductComment::fromDictionary(item);
        if (!comment)
            continue;
        // A lookup that finds nothing gives a null pointer, and the comment then keeps the name
        // and avatar it was built with.
        if (const auto user = users.value(comment->userId)) {
            comment->userAvatar = user->userAvatar;
            comment->userName = user->userName;
        }
        comments.append(std::move(comment));
    }
    return comments;
}

QString commentsNextOf(const QJsonObject &page)
{
    const QString next = JurvanAPIUtil::stringOrNilOfData(page.value(QStringLiteral("next")));
    // Trimming serves the test only: a blank text becomes "-1", while any other mark goes back to
    // the caller with its spaces intact.
    return next.trimmed().isEmpty() ? QStringLiteral("-1") : next;
}

} // namespace

std::optional<ProductCommentsReply::Page> ProductCommentsReply::pageOf(const QJsonValue &reply,
                                                                      const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject() || !JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
        return std::nullopt;
    const QJsonObject page = reply.toObject();
    return Page{commentsOfPage(page), commentsNextOf(page), countOf(page.value(QStringLiteral("total")))};
}

qint32 ProductCommentsReply::countOf(const QJsonValue &value)
{
    bool ok = false;
    // The text " 7 " gives 7, while "1.5" or a number too large for 32 bits fails to convert and
    // gives 0.
    const qint32 count = JurvanAPIUtil::stringOrNilOfData(value).trimmed().toInt(&ok);
    return ok ? count : 0;
}
