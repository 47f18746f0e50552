#pragma once

namespace pf {
class ViewController;
} // namespace pf

// Told after orders were processed from the group-order batch screen (its "delegate" property,
// a QObject that implements this): the seller order list reloads.
class ReceivedGroupOrderBatchViewControllerDelegate
{
public:
    virtual ~ReceivedGroupOrderBatchViewControllerDelegate() = default;
    virtual void receivedGroupOrderBatchViewControllerDidProcessSomeOrders(pf::ViewController *screen) = 0;
};
