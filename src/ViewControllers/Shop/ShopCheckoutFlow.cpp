/*
 * Takes a tap on the confirm button through the checks to the order confirmation, then waits for
 * word that an order was placed. A failed check ends in a toast or alert. A passed one packs the
 * page's shop, products and quantities into a draft, registers for the order notification and
 * pushes the confirmation screen. When the notification arrives, the flow unregisters, empties the
 * quantities, stacks the order detail above the page and posts the page's own notification.
 */
#include "ViewControllers/Shop/ShopCheckoutFlow.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenHandOff.h"
#include "ViewControllers/ScreenHandOffs/OrderDraft.h"
#include "ViewControllers/ScreenHandOffs/OrderOpening.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailNotifications.h"
#include "ViewControllers/Shop/ShopCheckoutChecks.h"
#include "ViewControllers/Shop/ShopDetailRules.h"
#include "ViewControllers/Shop/ShopDetailViewController.h"

ShopCheckoutFlow::ShopCheckoutFlow(ShopDetailViewController *page) : m_page(page) {}

// The registered callback captures this, so the registration must not outlive the object.
ShopCheckoutFlow::~ShopCheckoutFlow()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void ShopCheckoutFlow::confirmButtonTapped()
{
    // The account gate is asked last, only when there is a page with a shop to order from.
    if (!m_page || !m_page->shop() || !UIViewControllerExtensions::isWeiboBinded(m_page))
        return;
    // Without a signed-in user the id is empty, which the own-shop check never matches.
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    const ShopCheckoutChecks::Outcome outcome = ShopCheckoutChecks::check(
        *m_page->shop(), m_page->products(), m_page->quantities(), user ? user->userId : QString());
    if (outcome.passed()) {
        pushConfirmation(outcome.cashEnabled, outcome.toHomeEnabled);
        return;
    }
    if (outcome.presentation == ShopCheckoutChecks::Presentation::Alert)
        JVSDUtilitiesAlerts::alertErrorMessage(outcome.message);
    else
        JVSDUtilitiesToast::showToastInView(m_page->view(), outcome.message, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
}

// Cash and delivery come from the checks because they depend on the chosen products and their
// total; self-fetch is read straight from the shop, as the checks do.
void ShopCheckoutFlow::pushConfirmation(bool cashEnabled, bool toHomeEnabled)
{
    OrderDraft draft;
    draft.shopId = m_page->shop()->formId;
    draft.countInfo = m_page->countInfo();
    draft.products = m_page->products();
    draft.cashEnabled = cashEnabled;
    draft.toHomeEnabled = toHomeEnabled;
    draft.selfFetchEnabled = m_page->shop()->selfFetchEnabled;
    auto screen = ScreenHandOff::open(QStringLiteral("FormConfirmViewController"), draft);
    // Tested before registering, so a confirmation that cannot be pushed leaves no new observer
    // behind.
    pf::NavigationController *stack = m_page->navigationController();
    if (!screen || !stack)
        return;
    auto &center = pf::NotificationCenter::defaultCenter();
    // A buyer may go back from the confirmation and confirm again. Removing the earlier
    // registration first keeps a single one, so one order is not handled twice.
    center.removeObserver(this, FormConfirmViewControllerDidPlaceOrderNotification);
    center.addObserver(this, FormConfirmViewControllerDidPlaceOrderNotification,
                       [this](const pf::Notification &note) { formConfirmViewControllerDidPlaceOrder(note); });
    screen->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(screen.release(), true);
}

void ShopCheckoutFlow::formConfirmViewControllerDidPlaceOrder(const pf::Notification &notification)
{
    // One registration serves one order. It is dropped even when the page is gone, and a new one
    // is made with the next confirmation.
    pf::NotificationCenter::defaultCenter().removeObserver(this, FormConfirmViewControllerDidPlaceOrderNotification);
    if (!m_page)
        return;
    m_page->resetSelectedProductCounts();
    // If the notification's object holds another type, value() gives a null order.
    const auto order = notification.object().value<std::shared_ptr<JurvanOrder>>();
    FramePresenter::stackAbove(
        ScreenHandOff::open(QStringLiteral("PlacedOrderDetailViewController"), OrderOpening{order, true}), m_page);
    // Posted last, so observers find the quantities already emptied and the order detail already
    // requested. The object is passed on unchanged.
    pf::NotificationCenter::defaultCenter().post(ShopDetailViewControllerDidPlaceOrderNotification, notification.object());
}
