#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QString>

#include <memory>

// One payment method a shop can accept, as a row of the payment settings: its code (0 cash on
// delivery, 101 online payment), title, explanation and, for online payment, an action line
// whose piece actionIdentifier opens the fee rates.
class PaymentSettingItem
{
public:
    static constexpr qint32 MethodCash = 0;
    static constexpr qint32 MethodOnline = 101;

    qint32 method = MethodCash;
    AttributedText textAttributed;
    AttributedText detailAttributed;
    AttributedText fullActionAttributed;
    QString actionIdentifier;

    static std::shared_ptr<PaymentSettingItem> cashItem();
    static std::shared_ptr<PaymentSettingItem> onlineItem();
};
