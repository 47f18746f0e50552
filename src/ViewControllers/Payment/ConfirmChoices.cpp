/*
 * Holds a flag beside each choice to tell a buyer's pick from a default, so the apply methods
 * replace a default freely but a pick only when its way is gone.
 */
#include "ViewControllers/Payment/ConfirmChoices.h"

void ConfirmChoices::choosePayOnline(bool online)
{
    m_payOnline = online;
    m_paymentChosen = true;
}

void ConfirmChoices::chooseSellerDelivery(bool sellerDelivery)
{
    m_sellerDelivery = sellerDelivery;
    m_deliveryChosen = true;
}

void ConfirmChoices::applyPaymentDefault(bool onlineUsable, bool cashOffered)
{
    if (m_paymentChosen && (m_payOnline ? onlineUsable : cashOffered))
        return;
    // Clearing the flag makes the loss final: if cash was picked and is withdrawn while online is
    // usable, online stays selected even when cash returns.
    m_paymentChosen = false;
    m_payOnline = onlineUsable;
}

void ConfirmChoices::applyDeliveryDefault(bool sellerDeliveryOffered, bool selfFetchOffered)
{
    if (m_deliveryChosen && (m_sellerDelivery ? sellerDeliveryOffered : selfFetchOffered))
        return;
    m_deliveryChosen = false;
    m_sellerDelivery = sellerDeliveryOffered;
}
