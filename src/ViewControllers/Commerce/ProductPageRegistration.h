#pragma once

#include "Core/Model/Context/ScreenRequest.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/RenderableProduct.h"

#include <QObject>
#include <QString>

#include <memory>

// Registers a product page under its class name: made by id (fetched when it shows) or with a
// product of the page's kind (a record of another kind makes nothing), and given the shop.
template <class Page>
bool registerProductPage(const QString &className)
{
    ViewControllerRegistry::registerClass(className, [](const ScreenRequest &request) -> std::unique_ptr<QObject> {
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
    });
    return true;
}
