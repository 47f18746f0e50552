#pragma once

#include "UICommon/Tables/JurvanRow.h"

#include <QString>

#include <memory>

class JurvanOrder;
class ProductInfo;

// The product row of the seller's review list: the product, its order (for the quantity) and
// the review state to show, or none before the reviews are known.
class ReceivedOrderReviewRow : public JurvanRow
{
public:
    std::shared_ptr<ProductInfo> productInfo;
    std::shared_ptr<JurvanOrder> order;
    QString productStatusMessage;
};
