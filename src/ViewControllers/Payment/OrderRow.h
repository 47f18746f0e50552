#pragma once

#include "UICommon/Tables/JurvanRow.h"

#include <memory>

class JurvanOrder;

// A row that carries an order (orders are not archivable, so they cannot ride in `attachment`):
// the order cells of the lists and of the group-order screens take theirs from it.
class OrderRow : public JurvanRow
{
public:
    std::shared_ptr<JurvanOrder> order;
};
