/*
 * Gives the offer's web page its title and a back button that pops the navigation stack. Any other
 * button type, or a page outside a stack, falls back to the web page's own handling.
 */
#include "ViewControllers/Commerce/ProductShareDiscountWebViewController.h"

#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(ProductShareDiscountWebViewController)

namespace {

constexpr int kBackButton = 1;

} // namespace

ProductShareDiscountWebViewController::ProductShareDiscountWebViewController(QObject *parent)
    : WebBaseViewController({}, parent)
{
    setTitle(OfferTitle);
    setLeftNaviButtonType(kBackButton);
}

void ProductShareDiscountWebViewController::navigationLeftButtonTapped()
{
    pf::NavigationController *stack = navigationController();
    if (leftNaviButtonType() != kBackButton || !stack) {
        WebBaseViewController::navigationLeftButtonTapped();
        return;
    }
    // Runs before the pop, while the page is still on the stack.
    prepareForPopover();
    stack->popViewController(true);
}
