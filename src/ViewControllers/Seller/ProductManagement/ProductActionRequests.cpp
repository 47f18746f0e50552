/*
 * Picks the editing call for a batch action and passes the ids on unchanged. The completion is
 * moved into the one call chosen. Publish starts no call, so its completion is dropped without
 * being run.
 */
#include "ViewControllers/Seller/ProductManagement/ProductActionRequests.h"

#include "Core/API/Catalog/JurvanSDLibraryProductEditing.h"

JurvanSDLibraryBase::OperationPtr ProductActionRequests::send(ProductBatchRules::Action action, const QString &productIds,
                                                              JurvanSDLibraryBase::CompletionBlock completion)
{
    using BatchAction = ProductBatchRules::Action;
    using Editing = JurvanSDLibraryProductEditing;
    switch (action) {
    case BatchAction::Delete:
        return Editing::removeProduct(productIds, std::move(completion));
    case BatchAction::Pin:
        return Editing::pinProduct(productIds, std::move(completion));
    case BatchAction::Unpin:
        return Editing::unpinProduct(productIds, std::move(completion));
    case BatchAction::PutOnSale:
        return Editing::setProductOnline(productIds, std::move(completion));
    case BatchAction::TakeOffSale:
        return Editing::setProductOffline(productIds, std::move(completion));
    // Listed by name instead of under a default, so the compiler can warn when a new action has no
    // case.
    case BatchAction::Publish:
        break;
    }
    return nullptr;
}
