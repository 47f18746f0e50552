#pragma once

#include "Core/Model/RenderableProduct.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

namespace screenregistration {

// A product page: made by id (fetched when it shows) or with a product of the page's kind (a
// record of another kind makes nothing), and given the shop.
template <class Page>
std::unique_ptr<Page> makeProductPage(const ScreenRequest &request)
{
    auto page = std::make_unique<Page>();
    switch (request.initializer) {
    case ScreenRequest::Initializer::WithProductId:
        page->initWithProductId(request.argument);
        break;
    case ScreenRequest::Initializer::WithProduct:
        // A record of another kind is refused; nil makes an empty page, as on the phone.
        page->initWithProduct(request.renderable ? request.renderable
                                                 : std::dynamic_pointer_cast<RenderableProduct>(request.record));
        if ((request.record || request.renderable) && !page->product())
            return nullptr;
        break;
    default:
        return nullptr;
    }
    page->setShop(request.shop);
    return page;
}

} // namespace screenregistration

// Registers a product page under its class name, made by id or with its product.
#define JV_REGISTER_PRODUCT_PAGE(ClassName) JV_REGISTER_SCREEN_WITH_(ClassName, makeProductPage)
