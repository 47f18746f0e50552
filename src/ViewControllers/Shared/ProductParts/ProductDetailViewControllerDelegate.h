#pragma once

namespace pf {
class ViewController;
} // namespace pf

// What a product page opened from a shop page asks of that shop page.
class ProductDetailViewControllerDelegate
{
public:
    virtual ~ProductDetailViewControllerDelegate() = default;

    // The user asked for the product's shop: the shop page that opened the product page answers
    // by going back to itself instead of opening a second shop page.
    virtual void controllerRequestPushShopViewController(pf::ViewController *controller) = 0;
};
