/*
 * Reads the payout account from server JSON, keeps its amounts as text, and parses them into Money
 * on each call to decide whether a withdrawal is open.
 */
#include "Core/Model/JurvanGatherAccount.h"

#include "Core/Model/RecordReader.h"

namespace {

// 100 yuan in cents; the comparison in shouldWithdraw is inclusive, so 10000 cents qualifies and
// 9999 does not.
const Money gatherAccountWithdrawMinimum = Money::fromCents(10000);

} // namespace

std::shared_ptr<JurvanGatherAccount> JurvanGatherAccount::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto account = std::make_shared<JurvanGatherAccount>();
    account->account = reader.string(QStringLiteral("account"));
    account->amount = reader.string(QStringLiteral("amount"));
    account->bankName = reader.string(QStringLiteral("bankName"));
    account->branchName = reader.string(QStringLiteral("branchName"));
    account->name = reader.string(QStringLiteral("name"));
    account->status = reader.numberToInt(QStringLiteral("status"));
    account->withdrawTotal = reader.string(QStringLiteral("withdrawTotal"));
    return account;
}

bool JurvanGatherAccount::isValid() const
{
    return !account.isNull() && !bankName.isNull() && !name.isNull();
}

bool JurvanGatherAccount::shouldWithdraw() const
{
    // status is not consulted, so a true answer does not rule out a withdrawal already being
    // processed. isValid runs first, so an account lacking its card, bank or holder is refused
    // whatever its amount.
    return isValid() && amountValue() >= gatherAccountWithdrawMinimum;
}

Money JurvanGatherAccount::amountValue() const
{
    return Money::fromText(amount);
}

Money JurvanGatherAccount::withdrawTotalValue() const
{
    return Money::fromText(withdrawTotal);
}
