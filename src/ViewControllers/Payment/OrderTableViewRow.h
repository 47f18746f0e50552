#pragma once

#include "Core/Model/JurvanOrder.h"
#include "UICommon/Tables/JurvanRow.h"

#include <memory>

// A row that carries a whole order, for the order cells that show one from the table model.
class OrderTableViewRow : public JurvanRow
{
public:
    std::shared_ptr<JurvanOrder> order;
};
