/*
 * Supplies the title and the product request for one street page, while paging and display stay
 * with the base class.
 */
#include "ViewControllers/CommercialStreet/EssenceColumnViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(EssenceColumnViewController)

EssenceColumnViewController::EssenceColumnViewController(QObject *parent) : EssenceBaseViewController(parent)
{
    setTitle(Title);
}

std::shared_ptr<WelmRequestOperation> EssenceColumnViewController::requestStreetPage(
    const QString &offset, Requests::Completion completion)
{
    // The completion is moved into the call and must not be used afterwards; the returned
    // operation goes straight back to the caller.
    return JurvanSDLibraryProductLists::getProductRecommendationWithOffet(offset, EssenceFeedList::kPageSize,
                                                                          std::move(completion));
}
