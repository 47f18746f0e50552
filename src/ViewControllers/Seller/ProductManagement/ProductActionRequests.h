#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "ViewControllers/Seller/ProductManagement/ProductBatchRules.h"

#include <QString>

// The server call of a product action, for one product or several ids joined by ",". Publishing
// has no call and answers null.
class ProductActionRequests
{
public:
    ProductActionRequests() = delete;

    static JurvanSDLibraryBase::OperationPtr send(ProductBatchRules::Action action, const QString &productIds,
                                                  JurvanSDLibraryBase::CompletionBlock completion);
};
