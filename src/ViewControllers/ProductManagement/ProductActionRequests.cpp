#include "ViewControllers/ProductManagement/ProductActionRequests.h"

#include "Core/API/Catalog/JurvanSDLibraryProductEditing.h"

JurvanSDLibraryBase::OperationPtr ProductActionRequests::send(ProductBatchRules::Action action, const QString &productIds,
                                                              JurvanSDLibraryBase::CompletionBlock completion)
{
    using Action = ProductBatchRules::Action;
    using Editing = JurvanSDLibraryProductEditing;
    switch (action) {
    case Action::Delete:
        return Editing::removeProduct(productIds, std::move(completion));
    case Action::Pin:
        return Editing::pinProduct(productIds, std::move(completion));
    case Action::Unpin:
        return Editing::unpinProduct(productIds, std::move(completion));
    case Action::PutOnSale:
        return Editing::setProductOnline(productIds, std::move(completion));
    case Action::TakeOffSale:
        return Editing::setProductOffline(productIds, std::move(completion));
    case Action::Publish:
        break;
    }
    return nullptr;
}
