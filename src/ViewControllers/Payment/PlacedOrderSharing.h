#pragma once

#include "UICommon/ShareDiscount/ShareDiscountCodeCopyViewDelegate.h"
#include "ViewControllers/BaseViewController/ShareActionViewDelegate.h"

#include <QObject>
#include <QPointer>

#include <memory>

class JurvanOrder;

namespace pf {
class View;
class ViewController;
} // namespace pf

// "分享获免单" of a group-buy order in the buyer's list: the group-buy share panel for the order
// (behind the login gate), the chat targets with the order's share data and the friend target's
// discount-code popup. One panel at a time; the order of the last one opened is shared.
class PlacedOrderSharing : public QObject, public ShareActionViewDelegate, public ShareDiscountCodeCopyViewDelegate
{
    Q_OBJECT

public:
    static inline const QString NoShareInfoText = QStringLiteral("暂时没有分享信息");
    static inline const QString CopiedText = QStringLiteral("复制成功");
    static constexpr int kChatScene = 0;
    static constexpr int kTimelineScene = 1;

    // The screen shows the panel and the toasts and outlives this.
    explicit PlacedOrderSharing(pf::ViewController *screen);

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    void shareOrder(const std::shared_ptr<JurvanOrder> &order);
    void shareViaWXIfPossibleWithScene(int scene);

    void shareActionViewDidSelectWechat(pf::View *shareActionView) override;
    void shareActionViewDidSelectRoll(pf::View *shareActionView) override;
    void shareActionViewDidSelectFriend(pf::View *shareActionView) override;
    void shareDiscountCodeCopyViewWillDismiss(ShareDiscountCodeCopyView *view) override;
    void shareDiscountCodeCopyViewWillCopyCode(ShareDiscountCodeCopyView *view) override;

private:
    void showToast(const QString &text);

    QPointer<pf::ViewController> m_screen;
    std::shared_ptr<JurvanOrder> m_order;
};
