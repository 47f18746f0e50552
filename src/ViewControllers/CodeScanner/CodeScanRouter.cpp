/*
 * Carries out what the code rules decide for one scanned text. A call gathers the user's rights,
 * the scanner's look-up prefix and the application id, gets a route and switches on its action.
 * Steps that open a result go through leadAway, which first closes the scanner if it is set to
 * dismiss itself; the refusal and confirmation alerts are given restart as their closing step.
 * Callbacks hold copies of the router or its weak scanner pointer, so they stay valid after the
 * router itself is gone.
 */
#include "ViewControllers/CodeScanner/CodeScanRouter.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/NavigationController.h"
#include "UIUtils/BlockAlert.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/CodeScanner/CodeScannerViewController.h"
#include "ViewControllers/CodeScanner/UIViewControllerPushCodeScannerViewController.h"

namespace {

using Actions = UIViewControllerPushCodeScannerViewController;
using Action = CodeScanRules::Action;

// Either right is enough for both coupon and order numbers; without a current user there are none.
bool hasMerchantRights()
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    return user && (user->shop || user->coupon);
}

} // namespace

CodeScanRouter::CodeScanRouter(CodeScannerViewController *scanner) : m_scanner(scanner) {}

void CodeScanRouter::operator()(const QString &text, int kind) const
{
    if (!m_scanner)
        return;
    const CodeScanRules::Route route = CodeScanRules::route(
        {text, kind, hasMerchantRights(), m_scanner->prefixDomain(), WelmAppInfoManager::defaultManager().appId()});
    const QString value = route.value;
    switch (route.action) {
    case Action::OpenArticle:
        leadAway([value](pf::NavigationController *stack) { Actions::showArticleDetails(stack, value); });
        break;
    case Action::CheckCouponNumber:
        leadAway([value](pf::NavigationController *stack) { Actions::checkCouponNumber(stack, value); });
        break;
    case Action::UseOrderNumber:
        confirmOrderUse(value);
        break;
    case Action::AskToOpenLink:
        BlockAlert::show(OpenLinkQuestion, value, {QStringLiteral("取消"), restart()},
                         {{QStringLiteral("确定"), [router = *this, value] { router.openURL(value); }}});
        break;
    case Action::OpenURL:
        openURL(value);
        break;
    case Action::InvalidCode:
        Actions::alertInvalidCode(value, restart());
        break;
    case Action::NoCouponRights:
        alert(QString(), NoCouponRightsText);
        break;
    case Action::NoOrderRights:
        alert(QString(), NoOrderRightsText);
        break;
    case Action::Nothing:
        break;
    }
}

void CodeScanRouter::leadAway(const std::function<void(pf::NavigationController *)> &step) const
{
    CodeScannerViewController *scanner = m_scanner;
    if (!scanner)
        return;
    // Fetched before the scanner leaves, since it may no longer exist when the step runs; held
    // weakly, so the step is skipped if the stack has gone too.
    QPointer<pf::NavigationController> stack = scanner->resultNav();
    const auto then = [stack, step] {
        if (stack)
            step(stack);
    };
    if (!scanner->autoDismiss()) {
        then();
        return;
    }
    pf::NavigationController *own = scanner->navigationController();
    // A presented scanner at the bottom of its stack cannot be popped, so it is dismissed. One
    // pushed above other screens is popped, and one with neither a stack nor a presentation runs
    // the step directly.
    const bool rootOfOwnStack = !own || own->viewControllers().value(0) == scanner;
    if (rootOfOwnStack && FramePresenter::isPresented(scanner))
        scanner->dismissViewController(true, then);
    else if (own)
        own->popViewController(true, then);
    else
        then();
}

void CodeScanRouter::openURL(const QString &url) const
{
    leadAway([url](pf::NavigationController *stack) { Actions::showURL(stack, url); });
}

// Using an order number changes the order for good: merchants confirm it first, as they do for
// coupon numbers.
void CodeScanRouter::confirmOrderUse(const QString &number) const
{
    BlockAlert::show(QString(), UseOrderQuestion, {QStringLiteral("取消"), restart()},
                     {{UseOrderConfirm, [router = *this, number] {
                           router.leadAway([number](pf::NavigationController *stack) { Actions::useOrderNum(stack, number); });
                       }}});
}

void CodeScanRouter::alert(const QString &title, const QString &message) const
{
    BlockAlert::show(title, message, {QStringLiteral("确定"), restart()}, {});
}

std::function<void()> CodeScanRouter::restart() const
{
    return [scanner = m_scanner] {
        if (scanner)
            scanner->restartScanner();
    };
}
