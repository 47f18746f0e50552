#pragma once

#include "Core/Model/GroupInfo.h"
#include "UICommon/Tables/JurvanRow.h"

#include <memory>

// A row that carries the group-buy facts of a group order.
class OrderGroupInfoRow : public JurvanRow
{
public:
    std::shared_ptr<GroupInfo> groupInfo;
};
