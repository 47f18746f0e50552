#pragma once

#include <QString>

#include <memory>
#include <variant>

class JurvanProduct;
class JurvanSharableEntity;

// The thing a share to a chat platform is about: a sharable record (article, shop, coupon, the
// application, a plugin page, a page's script item) or a product; null for none.
using AppDelegateSharedEntity = std::variant<std::shared_ptr<JurvanSharableEntity>, std::shared_ptr<JurvanProduct>>;

// A share handed to a chat platform and not answered yet: what was shared, with the link, title,
// words and picture id it went with.
struct AppDelegateSharingObject
{
    AppDelegateSharedEntity sharedEntity;
    QString webURL;
    QString title;
    QString content;
    QString imageId;
};
