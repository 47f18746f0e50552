#pragma once

#include <QString>

#include "Platform/Foundation/Coding.h"

// What a routing rule asks for: the screen's class name, which of its initialisers to use and
// with what. The screen layer's factory (ViewControllerRegistry) turns it into a screen.
struct ScreenRequest
{
    enum class Initializer {
        Plain,           // init; argument: the web page's address for setOrginURL, else empty
        WithArticle,     // init then setArticle, or initWithArticle: record is the article
        WithProductId,   // argument: the product id
        WithCouponId,    // argument: the coupon id
        WithCoupon,      // record: the coupon (may be null)
        WithFormId,      // argument: the shop id
    };

    QString className;
    Initializer initializer = Initializer::Plain;
    QString argument;
    pf::CodingPtr record;
    bool transactionArticle = false;       // a trade-forum post (setIsTransactionArticle)
    bool hidesBottomBarWhenPushed = false;

    bool operator==(const ScreenRequest &other) const = default;
};
