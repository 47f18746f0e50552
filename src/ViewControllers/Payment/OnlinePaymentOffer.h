#pragma once

#include <QString>

#include <optional>

// Whether the order confirmation can offer online payment, and what its online row says: the
// application's configuration first, then the shop, then a usable payment app (installed and
// supported by the application).
class OnlinePaymentOffer
{
public:
    static inline const QString AppRefusesSuffix = QStringLiteral("（暂不支持在线支付）");
    static inline const QString ShopRefusesSuffix = QStringLiteral("（该店铺暂不支持在线支付）");
    static inline const QString NoClientSuffix = QStringLiteral("（请先安装微信或支付宝）");

    struct Situation {
        bool appAllowsPayment = false;
        bool shopTakesOnlinePayment = false;
        bool weChatUsable = false;
        bool alipayUsable = false;
    };

    // Empty when the row reads plainly "在线支付".
    QString suffix;
    // The row's title in the secondary skin colour.
    bool greyed = false;
    // Known only once configuration and shop allow payment; before that the screen keeps its value.
    std::optional<bool> hasPaymentClient;

    static OnlinePaymentOffer of(const Situation &situation);
    // The configuration and the payment platforms of this run.
    static Situation current(bool shopTakesOnlinePayment);
};
