#pragma once

// The buyer's payment and delivery choice on the order confirmation. Every rebuild of the table
// offers defaults (online payment when usable, seller delivery when offered); a way the buyer
// picked himself is kept through rebuilds for as long as it is still offered.
class ConfirmChoices
{
public:
    bool isPayOnline() const { return m_payOnline; }
    bool isSellerDelivery() const { return m_sellerDelivery; }

    // The buyer's own pick.
    void choosePayOnline(bool online);
    void chooseSellerDelivery(bool sellerDelivery);

    // At every rebuild, with what the rebuilt table offers.
    void applyPaymentDefault(bool onlineUsable, bool cashOffered);
    void applyDeliveryDefault(bool sellerDeliveryOffered, bool selfFetchOffered);

private:
    bool m_payOnline = false;
    bool m_sellerDelivery = false;
    bool m_paymentChosen = false;
    bool m_deliveryChosen = false;
};
