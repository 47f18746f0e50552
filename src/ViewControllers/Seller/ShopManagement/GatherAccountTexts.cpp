/*
 * Builds two four-entry lists, titles and values, that pair up by index, so an entry added or
 * moved in one needs the same change in the other.
 */
#include "ViewControllers/Seller/ShopManagement/GatherAccountTexts.h"

#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Utilities/NSStringExtensions.h"

namespace {

QString orMissing(const QString &text)
{
    return text.isEmpty() ? GatherAccountTexts::Missing : text;
}

} // namespace

QStringList GatherAccountTexts::titles()
{
    return {QStringLiteral("开户人姓名"), QStringLiteral("开户银行"), QStringLiteral("储蓄卡卡号"), QStringLiteral("未提现金额")};
}

QString GatherAccountTexts::maskedCard(const QString &card)
{
    // An asterisk anywhere returns the text untouched: "****1234" keeps its form instead of having
    // its asterisks filtered out as non-alphanumeric.
    if (card.contains(u'*'))
        return card;
    const QString digits = NSStringExtensions::alphanumeric(card);
    return orMissing(NSStringExtensions::stringByReservingPredigits(digits, 0, 4, QStringLiteral("*")));
}

QStringList GatherAccountTexts::detailTexts(const JurvanGatherAccount *account)
{
    // A null account still yields four entries, which keeps the pairing with titles().
    if (!account)
        return {Missing, Missing, Missing, Money().toText() + QStringLiteral("元")};
    return {orMissing(account->name), orMissing(account->bankName), maskedCard(account->account),
            account->amountValue().toText() + QStringLiteral("元")};
}
