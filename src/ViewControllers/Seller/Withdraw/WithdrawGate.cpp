/*
 * Turns a gathered account into what a withdrawal screen shows: amount text, masked card number
 * and button state.
 */
#include "ViewControllers/Seller/Withdraw/WithdrawGate.h"

#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/Money.h"
#include "Core/Utilities/NSStringExtensions.h"

QString WithdrawGate::yuanText(const QString &amount)
{
    return Money::fromText(amount).toText() + QStringLiteral("元");
}

QString WithdrawGate::maskedCard(const JurvanGatherAccount &account)
{
    // The null string is what WithdrawCardFooterView reads as no card.
    if (!account.isValid())
        return QString();
    return NSStringExtensions::maskedStringForBankCard(NSStringExtensions::alphanumeric(account.account));
}

WithdrawGate::ButtonState WithdrawGate::buttonState(const JurvanGatherAccount &account)
{
    // Tested first, so status 1 gives Processing even when shouldWithdraw() is true.
    if (account.status == 1)
        return ButtonState::Processing;
    return account.shouldWithdraw() ? ButtonState::Ready : ButtonState::Unavailable;
}
