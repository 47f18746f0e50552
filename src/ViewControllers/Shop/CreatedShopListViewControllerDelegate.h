#pragma once

#include <memory>

class CreatedShopListViewController;
class JurvanShop;

// Receives the shop picked from the created shops, which makes that list a picker.
class CreatedShopListViewControllerDelegate
{
public:
    virtual ~CreatedShopListViewControllerDelegate() = default;

    virtual void controllerDidSelectShop(CreatedShopListViewController *controller,
                                         const std::shared_ptr<JurvanShop> &shop) = 0;
};
