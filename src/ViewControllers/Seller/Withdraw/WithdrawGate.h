#pragma once

#include <QString>

class JurvanGatherAccount;

// What the collection settings show of a payout account: amounts in whole cents as "12.50元"
// ("0.00元" when empty), the bound card masked, and the state of the withdraw button.
class WithdrawGate
{
public:
    enum class ButtonState { Processing, Ready, Unavailable };

    WithdrawGate() = delete;

    static QString yuanText(const QString &amount);
    // The card's digits, first and last 4 kept; null when the account is not valid.
    static QString maskedCard(const JurvanGatherAccount &account);
    // Processing while a withdrawal runs (status 1); Ready from 100 yuan on a valid account.
    static ButtonState buttonState(const JurvanGatherAccount &account);
};
