/*
 * Carries out what a scanned code asks for on a given navigation stack: open an article, check a
 * coupon number, use an order number, show a web page or warn of an invalid code. The three that
 * ask the server share one course: block the stack and show a toast, send the request, then
 * unblock and show a screen or a message. Their callbacks hold the stack by a guarded pointer and
 * do nothing if it has gone. A null stack makes the methods that take one return without effect.
 */
#include "ViewControllers/CodeScanner/UIViewControllerPushCodeScannerViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Model/CouponStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/View.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/FailureDiagnostic.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmPopViewController.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmUsedViewController.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultExpiredPopViewController.h"

#include <QPointer>

namespace {

using Self = UIViewControllerPushCodeScannerViewController;
constexpr unsigned kCenter = JVSDUtilitiesToast::kGravityCenter;

// The stack's view waits for the reply: a toast and no touches.
void beginWaiting(pf::NavigationController *stack, const QString &text)
{
    stack->view()->setUserInteractionEnabled(false);
    JVSDUtilitiesToast::showToastInView(stack->view(), text, kCenter);
}

// Undoes beginWaiting. A reply that finds its stack alive must come here or give the touches back
// itself, as showArticleDetails does; otherwise the stack would go on ignoring input.
void endWaiting(pf::NavigationController *stack)
{
    stack->view()->setUserInteractionEnabled(true);
    JVSDUtilitiesToast::removeToastFromParentView();
}

// The screen for a checked number: its coupon's state decides; a number whose last day is over
// while the server still says unused counts as expired.
pf::ViewController *couponCheckScreen(const std::shared_ptr<JurvanCoupon> &coupon, const ReplyVerdict &verdict,
                                      const QString &number)
{
    // A missing coupon and one without a number are treated alike: the failure screen with the
    // message from the verdict.
    if (!coupon || coupon->num.isEmpty()) {
        auto *failure = new CouponNumberResultNewViewController(QString(), false);
        failure->setCustomFailedText(verdict.messageText());
        return failure;
    }
    switch (CouponStatus(coupon->status)) {
    case CouponStatus::Unused:
        return new CouponNumberConfirmPopViewController(coupon);
    case CouponStatus::Used:
        return new CouponNumberConfirmUsedViewController(coupon);
    case CouponStatus::Expired:
    case CouponStatus::PastLastDay:
        return new CouponNumberResultExpiredPopViewController(number, false);
    }
    // Reached for a state outside the four above; checkCouponNumber tests for null and then pushes
    // nothing.
    return nullptr;
}

QString orderUseText(const ReplyVerdict &verdict)
{
    // An error is tested first and gives the fixed text. Without one, a refusal shows the reply's
    // own message, with the same fixed text as its fallback.
    if (verdict.error())
        return Self::OrderUseFailedText;
    return verdict.accepted() ? Self::OrderUsedText : verdict.messageOr(Self::OrderUseFailedText);
}

} // namespace

void UIViewControllerPushCodeScannerViewController::showArticleDetails(pf::NavigationController *stack,
                                                                       const QString &articleId)
{
    if (!stack)
        return;
    beginWaiting(stack, FetchingText);
    // The reply may come after the stack is destroyed, so the callback must not keep the bare
    // pointer.
    QPointer<pf::NavigationController> guard(stack);
    JurvanSDLibraryArticles::getArticleWithArticleId(
        articleId, [guard](const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &error) {
            if (!guard)
                return;
            // Touches come back on both paths, but the waiting toast is taken down separately: on
            // an error the failure toast is shown instead, and only a success removes it outright.
            guard->view()->setUserInteractionEnabled(true);
            if (error) {
                JVSDUtilitiesToast::showToastInView(guard->view(), FetchFailedText, 1.0f, kCenter);
                return;
            }
            JVSDUtilitiesToast::removeToastFromParentView();
            // With no article there is no screen, and the waiting toast simply goes away.
            std::unique_ptr<QObject> screen = article ? JurvanArticleUIViewController::controller(article) : nullptr;
            if (auto *page = qobject_cast<pf::ViewController *>(screen.get())) {
                // Ownership is given up only after the cast has succeeded. An object that is not a
                // view controller stays with the unique_ptr and is destroyed at the end of the
                // callback.
                screen.release();
                page->setHidesBottomBarWhenPushed(true);
                guard->pushViewController(page, true);
            }
        });
}

void UIViewControllerPushCodeScannerViewController::checkCouponNumber(pf::NavigationController *stack,
                                                                      const QString &number)
{
    if (!stack)
        return;
    beginWaiting(stack, CheckingText);
    QPointer<pf::NavigationController> guard(stack);
    JurvanSDLibraryCoupons::checkCouponNumber(number, ReplyReading::handing(
        &ReplyReading::acceptedRecord<JurvanCoupon>,
        [guard, number](const std::shared_ptr<JurvanCoupon> &coupon, const ReplyVerdict &verdict) {
            if (!guard)
                return;
            // Comes before the branches, so every outcome frees the stack. It must also precede
            // the error toast, which the removal in endWaiting would otherwise take down.
            endWaiting(guard);
            if (verdict.error()) {
                JVSDUtilitiesToast::showToastInView(guard->view(), CheckFailedText, 2.0f, kCenter);
                PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
                return;
            }
            // A refused number is not an error here: it arrives without a usable coupon and gets
            // the failure screen, whereas an error gets just a toast and a diagnostic.
            if (pf::ViewController *screen = couponCheckScreen(coupon, verdict, number)) {
                screen->setTitle(CheckTitle);
                screen->setHidesBottomBarWhenPushed(true);
                guard->pushViewController(screen, true);
            }
        }));
}

void UIViewControllerPushCodeScannerViewController::useOrderNum(pf::NavigationController *stack, const QString &number)
{
    if (!stack)
        return;
    beginWaiting(stack, CheckingText);
    QPointer<pf::NavigationController> guard(stack);
    JurvanSDLibraryOrders::useOrderNum(number, ReplyVerdict::judging([guard](const ReplyVerdict &verdict) {
        if (!guard)
            return;
        // The waiting toast has to go before the result is shown, as both are toasts and the
        // removal names neither.
        endWaiting(guard);
        JVSDUtilitiesToast::showToastInView(guard->view(), orderUseText(verdict), 2.0f, kCenter);
    }));
}

void UIViewControllerPushCodeScannerViewController::showURL(pf::NavigationController *stack, const QString &url)
{
    // Held by a unique_ptr so that the page is freed if the stack turns out to be null; release
    // hands it over only at the push.
    std::unique_ptr<pf::ViewController> page = ScreenByName::make(QStringLiteral("WebViewController"));
    if (!stack || !page)
        return;
    // Set before the push, so that the page has its address when the stack takes it. The property
    // is named by a string, which the compiler does not check: renaming it in the page means
    // changing it here too.
    ScreenByName::set(page.get(), "orginURL", url);
    page->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(page.release(), true);
}

void UIViewControllerPushCodeScannerViewController::alertInvalidCode(const QString &text,
                                                                     const std::function<void()> &action)
{
    // The action is handed to the alert's button and not run here, so the caller's next step, such
    // as scanning again, belongs in it and not after this call.
    BlockAlert::show(InvalidCodeTitle, text, {QStringLiteral("确定"), action}, {});
}
