#pragma once

#include "Core/Model/JurvanOrder.h"

#include <QMetaType>

#include <memory>

// What opens the buyer's page of an order: the order, and whether it was placed just now (the
// page may then prompt once to share it).
struct OrderOpening
{
    std::shared_ptr<JurvanOrder> order;
    bool justPlaced = false;
};

Q_DECLARE_METATYPE(OrderOpening)
