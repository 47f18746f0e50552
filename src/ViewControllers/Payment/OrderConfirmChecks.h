#pragma once

#include <QString>

// The tests "确认下单" runs before an order is placed, in their fixed order; the first that fails
// names the toast. The memo is optional and the delivery way is not tested.
class OrderConfirmChecks
{
public:
    static inline const QString NoPhoneText = QStringLiteral("请先验证手机号");
    static inline const QString NoAddressText = QStringLiteral("请填写地址");
    static inline const QString GroupNeedsOnlineText = QStringLiteral("团购商品必须在线支付");
    static inline const QString NoPaymentWayText = QStringLiteral("请选择订单支付方式");

    struct Entries {
        QString phone;
        QString addr;
        bool isGroupProductOrder = false;
        bool isPayOnline = false;
        bool isCashEnabled = false;
    };

    OrderConfirmChecks() = delete;

    // Null when every test passes.
    static QString failure(const Entries &entries);
};
