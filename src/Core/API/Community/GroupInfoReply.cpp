/*
 * Reads the group and its push flag separately once the reply is known to carry a record, so the
 * flag can be true while the group is null.
 */
#include "Core/API/Community/GroupInfoReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanGroup.h"

GroupInfoReply GroupInfoReply::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    GroupInfoReply read;
    if (!ReplyVerdict(reply, error).carriesRecord())
        return read;
    std::shared_ptr<JurvanGroup> group = JurvanGroup::fromDictionary(reply);
    if (group && !group->groupId.isEmpty())
        read.group = std::move(group);
    const std::optional<double> push = JurvanAPIUtil::numberOrNilOfData(reply[QStringLiteral("push")]);
    // A missing number gives false, as does 0; 1 or 2 gives true.
    read.pushable = push && *push != 0;
    return read;
}
