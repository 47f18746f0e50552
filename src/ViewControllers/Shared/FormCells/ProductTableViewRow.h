#pragma once

#include "Core/Model/Money.h"
#include "Core/Model/ProductInfo.h"
#include "UICommon/Tables/JurvanRow.h"

#include <QtGlobal>

#include <memory>

// The product line of an order: the row's text is the product's name, its detail (plain or
// attributed) a status message, its image the product picture; the unit price, the quantity
// and the ordered line ride along.
class ProductTableViewRow : public JurvanRow
{
public:
    Money price;
    qint32 amount = 0;
    std::shared_ptr<ProductInfo> productInfo;
};
