#pragma once

#include "UICommon/Tables/JurvanRow.h"

#include <memory>

class JurvanOrder;

// A row that shows an order as a whole (its shop or buyer line, its action line): the order
// rides along, since an order is no archivable attachment.
class OrderRow : public JurvanRow
{
public:
    std::shared_ptr<JurvanOrder> order;
};
