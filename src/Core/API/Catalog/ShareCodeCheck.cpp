#include "Core/API/Catalog/ShareCodeCheck.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

ShareCodeCheck ShareCodeCheck::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    ShareCodeCheck check;
    if (error || !reply.isObject())
        return check;
    const ReplyVerdict verdict(reply, error);
    if (!verdict.accepted()) {
        check.outcome = Outcome::Refused;
        check.message = verdict.messageText();
        return check;
    }
    check.outcome = Outcome::Accepted;
    check.discount = Money::fromText(JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("discount")]));
    return check;
}
