#pragma once

#include "Core/Model/JurvanOrder.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/OrderActor.h"
#include "Platform/Foundation/Timer.h"
#include "ViewControllers/Payment/OrderDetailBaseViewController.h"
#include "ViewControllers/Payment/ShareDiscountToastViewDelegate.h"
#include "ViewControllers/ScreenHandOffs/OrderOpening.h"
#include "ViewControllers/Shared/Share/ShareFlow.h"

#include <QPointer>

#include <QString>

#include <functional>
#include <memory>

class JurvanUser;

namespace pf {
class Button;
class Notification;
} // namespace pf

// The buyer's page of one placed order: its status, products and total, the voucher of a paid
// order of types 1 and 2, the buyer's form, the group-buy facts, the order facts, and a bar with
// the actions its status allows. A group order's status is polled every 3 s while the page is
// on its stack. An action request goes once; after a successful one the page posts
// PlacedOrderDetailViewControllerOrderDidProcessNotification, and a page nobody listens to
// fetches the order again so that it never shows a stale status.
// An order with the share-for-discount offer gets a floating share button, and right after it
// was placed a one-time prompt; both open the share panel (the chat, the timeline, or the
// buyer's discount code to copy).
class PlacedOrderDetailViewController : public OrderDetailBaseViewController,
                                        public OrderActor,
                                        public ShareFlow,
                                        public ShareDiscountToastViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanOrder> order READ order WRITE setOrder)
    Q_PROPERTY(bool maybeShowShareToast READ maybeShowShareToast WRITE setMaybeShowShareToast)

public:
    static inline const QString ClassName = QStringLiteral("PlacedOrderDetailViewController");
    static inline const QString OrderDidProcessNotification =
        QStringLiteral("PlacedOrderDetailViewControllerOrderDidProcessNotification");
    static inline const QString ProcessingText = QStringLiteral("处理订单中…");
    static inline const QString ProcessFailedText = QStringLiteral("订单处理失败");
    static inline const QString ShareIconName = QStringLiteral("icon_order_share_for_free");
    static constexpr int kPollMilliseconds = 3000;
    static constexpr double kOverlayFadeSeconds = 0.25;

    explicit PlacedOrderDetailViewController(QObject *parent = nullptr);
    ~PlacedOrderDetailViewController() override;

    bool maybeShowShareToast() const { return m_maybeShowShareToast; }
    void setMaybeShowShareToast(bool show) { m_maybeShowShareToast = show; }
    // The order its opener shows, in one call (ScreenHandOff); one placed just now may prompt to share.
    Q_INVOKABLE void takeHandOff(const OrderOpening &opening);
    bool isPolling() const { return m_pollTimer.isActive(); }
    bool isProcessing() const { return m_processing; }
    std::shared_ptr<JurvanSection> productsSection() const { return m_productsSection; }
    pf::Button *shareIconButton() const { return m_shareIconButton; }

    void reloadDataSource() override;
    void reloadBottomBar() override;
    void didFetchOrderData(const std::shared_ptr<JurvanOrder> &order, const ReplyVerdict &verdict) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    // The pop hook: the request and the poll end with it.
    void prepareForPopover() override;

    // OrderActor: the buyer's actions of the bar.
    void cancelButtonTapped(const OrderActionItem &sender) override;
    void refundButtonTapped(const OrderActionItem &sender) override;
    void confirmPayButtonTapped(const OrderActionItem &sender) override;
    void finishButtonTapped(const OrderActionItem &sender) override;
    void revertButtonTapped(const OrderActionItem &sender) override;
    void continueButtonTapped(const OrderActionItem &sender) override;
    void complainButtonTapped(const OrderActionItem &sender) override;
    void requestReviewButtonTapped(const OrderActionItem &sender) override;
    void checkReviewButtonTapped(const OrderActionItem &sender) override;
    void shareButtonTapped(const OrderActionItem &sender) override;

    // Sharing for the discount.
    void reloadShareIconButton();
    void showShareActionView();
    void shareDiscountToastViewShouldDismiss(ShareDiscountToastView *view) override;
    void shareDiscountToastViewShouldShare(ShareDiscountToastView *view) override;

    void groupProductStatusRefreshTimerFire();

protected:
    // The chats get the order's share texts, a friend the discount code.
    std::optional<ShareContent> shareContent(ShareTarget target, pf::View *panel) override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    using OrderCall = std::function<WelmRequestOperation::Ptr(const QString &orderId, ReplyVerdict::Block block)>;

    std::shared_ptr<JurvanSection> makeSection() const;
    std::shared_ptr<JurvanSection> productsSectionOfOrder(const JurvanOrder &order);
    std::shared_ptr<JurvanSection> buyerSectionOfOrder(const JurvanOrder &order);
    std::shared_ptr<JurvanSection> groupSectionOfOrder(const JurvanOrder &order) const;
    std::shared_ptr<JurvanSection> factsSectionOfOrder(const JurvanOrder &order);

    void startGroupProductStatusRefreshTimer();
    void stopGroupProductStatusRefreshTimer();
    void reloadGroupProductStatusRefreshTimerIfNeeded();
    void setBarButtonItemHidden(bool hidden, qsizetype index);

    void confirmThenProcess(const QString &question, const OrderCall &call, const QString &succeedText);
    void processOrder(const OrderCall &call, const QString &succeedText);
    void didProcessOrderWithData(const ReplyVerdict &verdict, const QString &succeedToastText);
    void callWithTelNumber(const QString &tel, const QString &shopId);
    void messageWithUser(const std::shared_ptr<JurvanUser> &user);
    // Pushes the screen, observing its notification first; the handler runs once.
    void pushObserving(std::unique_ptr<pf::ViewController> screen, const QString &notification,
                       const std::function<void()> &handler);
    void followUpDidEnd(const QString &notification);
    void refreshAfterReview();
    void openReviewScreen(const QString &singleLineScreen, const QString &notification);
    void loadShareIconButton();
    void fadeOutOverlay(pf::View *overlay);
    void showToast(const QString &text);

    pf::Timer m_pollTimer;
    int m_pollRound = 0;
    int m_shownPollRound = 0;
    QPointer<pf::Button> m_shareIconButton;
    std::shared_ptr<JurvanSection> m_productsSection;
    double m_brightness = 0;
    bool m_maybeShowShareToast = false;
    bool m_processing = false;
};
