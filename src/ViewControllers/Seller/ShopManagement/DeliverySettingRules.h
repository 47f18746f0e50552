#pragma once

#include "Core/Model/Money.h"

#include <QString>

#include <optional>

class JurvanShop;

// The delivery choices as the screen holds them, before they are saved to the shop.
struct DeliverySettingValues
{
    bool toHomeEnabled = false;
    bool selfFetchEnabled = false;
    QString minAmountText;
    QString area;
    QString address;
};

// The rules of the delivery settings: when the screen's values differ from the shop's, what
// leaving does, and the minimum amount, which must be a non-negative amount in yuan with at most
// two decimals (an empty text means no minimum).
class DeliverySettingRules
{
public:
    enum class Leave { Pop, NoWayAlert, AreaAlert, AmountAlert, Save };

    static inline const QString NoWayAtSwitchText = QStringLiteral("请选择至少一种配送方式");
    static inline const QString NoWayAtLeaveText = QStringLiteral("请至少选择一种配送方式");
    static inline const QString AreaMissingText = QStringLiteral("配送范围在买家下单时会看见，请务必填写减少纠纷");
    static inline const QString AmountInvalidText = QStringLiteral("起送价请填写不小于0的金额，最多两位小数");

    DeliverySettingRules() = delete;

    static DeliverySettingValues valuesOf(const JurvanShop &shop);
    // "12.50" for a minimum above 0, else "" (the row's placeholder shows).
    static QString minAmountTextOf(const JurvanShop &shop);
    // Nil for anything but digits with an optional fraction of up to two digits (blanks around
    // allowed); 0 for an empty text.
    static std::optional<Money> minAmountOf(const QString &text);

    static bool settingChanged(const JurvanShop &shop, const DeliverySettingValues &values);
    static Leave leave(const JurvanShop &shop, const DeliverySettingValues &values);
    // The shop after a save: the values of both ways, also of a way that is off.
    static void apply(const DeliverySettingValues &values, JurvanShop &shop);
};
