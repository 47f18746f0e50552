/*
 * Turns the replies of the membership calls into values for the screens. The readers check
 * acceptance before they look at the content, and an empty optional or null pointer stands for a
 * reply that cannot be used. Inside an accepted reply they are lenient: a missing list becomes an
 * empty one.
 */
#include "Core/API/Commerce/MembershipReplies.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanShopMember.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/RecordReader.h"

bool MembershipReplies::isAccepted(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    return ReplyVerdict(reply, error).accepted();
}

std::optional<int> MembershipReplies::statusOfReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (!isAccepted(reply, error))
        return std::nullopt;
    bool isNumber = false;
    // A missing "result" or a text such as "abc" fails the conversion and gives nothing, while 2
    // converts and gives Unknown. Callers have to tell these two apart.
    const int result = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("result")]).toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    if (result == 1)
        return Member;
    return result == 0 ? NotMember : Unknown;
}

std::optional<QList<std::shared_ptr<JurvanShop>>> MembershipReplies::shopsOfReply(const QJsonValue &reply,
                                                                                  const std::optional<pf::Error> &error)
{
    if (!isAccepted(reply, error))
        return std::nullopt;
    // The fallback keeps nothing for failure alone: an accepted reply without a readable "items"
    // gives an empty list.
    return RecordLists::listWithArray<JurvanShop>(reply[QStringLiteral("items")])
        .value_or(QList<std::shared_ptr<JurvanShop>>());
}

std::shared_ptr<JurvanShop> MembershipReplies::updatedShopOfReply(const QJsonValue &reply,
                                                                  const std::optional<pf::Error> &error)
{
    return ReplyReading::acceptedRecord<JurvanShop>(reply, error);
}

std::optional<MembershipReplies::MemberPage> MembershipReplies::memberPageOfReply(const QJsonValue &reply,
                                                                                 const std::optional<pf::Error> &error)
{
    if (!isAccepted(reply, error))
        return std::nullopt;
    MemberPage page;
    page.records = RecordLists::listWithArray<JurvanShopMember>(reply[QStringLiteral("items")])
                       .value_or(QList<std::shared_ptr<JurvanShopMember>>());
    page.next = JurvanPagingCursor::nextOf(reply);
    // A missing, unreadable or negative total leaves only the total unset; the members and the
    // cursor are still returned.
    bool counted = false;
    const qint64 total = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("total")]).toLongLong(&counted);
    if (counted && total >= 0)
        page.total = total;
    return page;
}
