#pragma once

#include <memory>

#include <QString>

#include "Platform/Foundation/Coding.h"

class JurvanShop;
class RenderableProduct;

// What a routing rule asks for: the screen's class name, which of its initialisers to use and
// with what. The screen layer's factory (ViewControllerRegistry) turns it into a screen.
//
// `argument` is the text an initialiser takes (an address, a product, coupon, shop or order id,
// a coupon number);
// `record` is the record an initialiser takes (the article, the coupon, the product, the column), null when
// the initialiser takes none or was given nil; `renderable` is a product page's product that is no
// record (a seller's draft, shown as a preview); `shop` is what the screen's setShop gets.
struct ScreenRequest
{
    enum class Initializer {
        Plain,           // init; argument: the web page's address for setOrginURL, else empty
        WithArticle,     // init then setArticle, or initWithArticle: record is the article
        WithProductId,   // argument: the product id; shop for setShop
        WithProduct,     // record: the product; shop for setShop
        WithCouponId,    // argument: the coupon id
        WithCoupon,      // record: the coupon (may be null)
        WithFormId,      // argument: the shop id
        WithClip,        // initWithClip: record is the column
        WithSPCategory,  // initWithSPCategory: record is the service-provider category
        WithOrderId,     // initWithOrderId:; argument: the order id
        WithCouponNum,   // initWithCouponNum:; argument: the coupon number
        WithForm,        // initWithForm:; record is the shop
    };

    QString className;
    Initializer initializer = Initializer::Plain;
    QString argument;
    pf::CodingPtr record;
    std::shared_ptr<JurvanShop> shop;
    bool transactionArticle = false;       // a trade-forum post (setIsTransactionArticle)
    bool hidesBottomBarWhenPushed = false;
    // Last, so that requests written field by field keep their meaning.
    std::shared_ptr<RenderableProduct> renderable = nullptr;

    bool operator==(const ScreenRequest &other) const = default;
};
