/*
 * Yields the verification text only from an accepted reply, keeping "not accepted" apart from
 * "accepted without a text".
 */
#include "Core/API/Commerce/VerifyCodeReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

std::optional<QString> VerifyCodeReply::verifyOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).accepted())
        return std::nullopt;
    return JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("verify")]);
}
