#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanShop;
class JurvanShopMember;

// How the membership screens read the server's answers. Every reader takes only an accepted
// envelope ("code" 0): a refusal is a failure the screen shows, never an empty list, a leave that
// did not happen or a shop record made from an error message.
class MembershipReplies
{
public:
    // The membership of the signed-in user in one shop.
    enum Status : int { Unknown = 0, NotMember = 1, Member = 2 };

    // A page of a shop's members: the members of "items" (none when it is no list), the cursor
    // and the server's "total" when it is a count of 0 or more.
    struct MemberPage : RecordPage<JurvanShopMember>
    {
        std::optional<qint64> total;
    };

    MembershipReplies() = delete;

    static bool isAccepted(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // "result" (a number or its text) 1 is a member, 0 is not, any other number leaves the status
    // unknown; nothing when the reply failed, was refused or carries no number in "result".
    static std::optional<int> statusOfReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The shops of "items" in server order; nothing for a failed or refused reply.
    static std::optional<QList<std::shared_ptr<JurvanShop>>> shopsOfReply(const QJsonValue &reply,
                                                                         const std::optional<pf::Error> &error);
    // A page of a shop's members; nothing for a failed or refused reply.
    static std::optional<MemberPage> memberPageOfReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The shop's updated record an accepted reply is; null otherwise.
    static std::shared_ptr<JurvanShop> updatedShopOfReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
