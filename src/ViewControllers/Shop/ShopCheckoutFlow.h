#pragma once

#include <QObject>
#include <QPointer>

class ShopDetailViewController;

namespace pf {
class Notification;
} // namespace pf

// The shop page's way to the order: the checks of the chosen quantities with their toasts and
// alerts, the order confirmation, and after an order the stack [..., shop page, order detail]
// with the quantities emptied. The page owns it.
class ShopCheckoutFlow : public QObject
{
    Q_OBJECT

public:
    explicit ShopCheckoutFlow(ShopDetailViewController *page);
    ~ShopCheckoutFlow() override;

    void confirmButtonTapped();
    void formConfirmViewControllerDidPlaceOrder(const pf::Notification &notification);

private:
    void pushConfirmation(bool cashEnabled, bool toHomeEnabled);

    QPointer<ShopDetailViewController> m_page;
};
