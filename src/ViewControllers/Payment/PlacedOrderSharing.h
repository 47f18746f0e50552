#pragma once

#include "ViewControllers/Shared/Share/ShareFlow.h"

#include <QObject>

#include <memory>

class JurvanOrder;

namespace pf {
class View;
class ViewController;
} // namespace pf

// "分享获免单" of a group-buy order in the buyer's list: the group-buy share panel for the order
// (behind the login gate), shared to the chats with the order's share data and to a friend as the
// discount-code popup. One panel at a time; the order of the last one opened is shared.
class PlacedOrderSharing : public QObject, public ShareFlow
{
    Q_OBJECT

public:
    // The screen shows the panel and the toasts and outlives this.
    explicit PlacedOrderSharing(pf::ViewController *screen);

    std::shared_ptr<JurvanOrder> order() const { return m_order; }
    void shareOrder(const std::shared_ptr<JurvanOrder> &order);

protected:
    std::optional<ShareContent> shareContent(ShareTarget target, pf::View *panel) override;

private:
    std::shared_ptr<JurvanOrder> m_order;
};
