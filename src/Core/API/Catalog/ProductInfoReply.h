#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <memory>
#include <optional>

class JurvanProduct;
class JurvanShop;

// What "product/info" gives a buyer's product page: the product, of the kind its "type" names,
// and the shop when the reply brings one. Only an accepted reply ("code" the number 0) is read:
// an error envelope would read as an empty product.
struct ProductInfoReply
{
    std::shared_ptr<JurvanProduct> product;
    std::shared_ptr<JurvanShop> shop; // of "shop" when it is a dictionary

    // Nothing for an error, a refusal or a reply that makes no product.
    static std::optional<ProductInfoReply> ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
