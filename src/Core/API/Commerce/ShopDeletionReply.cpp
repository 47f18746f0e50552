/*
 * Sorts the reply to a shop removal into one of four outcomes, tested in a fixed order: failure,
 * deletion, withdrawal needed, refusal. judging wraps read as a completion, so callers receive
 * only the finished result.
 */
#include "Core/API/Commerce/ShopDeletionReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanGatherAccount.h"

#include <QJsonObject>

ShopDeletionReply ShopDeletionReply::read(const QJsonValue &reply, const std::optional<pf::Error> &error,
                                          bool acceptsWithdrawal)
{
    ShopDeletionReply result;
    const std::optional<QJsonObject> object = JurvanAPIUtil::dictionaryOrNilOfData(reply);
    if (error || !object) {
        result.message = FailedText;
        return result;
    }
    // "result" is consulted only when "code" is absent. A reply with "code" 5 and "result" 0 is
    // therefore not a deletion.
    const bool deleted = object->contains(QStringLiteral("code")) ? JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply)
                                                                  : JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply);
    if (deleted) {
        result.outcome = Outcome::Deleted;
        return result;
    }
    const ReplyVerdict verdict(reply, error);
    // A code text that is no whole number converts to 0, so it cannot pass for 1 and falls through
    // to the refusal below.
    if (acceptsWithdrawal && verdict.codeText().toInt() == 1) {
        result.outcome = Outcome::MustWithdraw;
        result.account = JurvanGatherAccount::fromDictionary(reply);
        result.account->account = JurvanAPIUtil::stringOrNilOfData(object->value(QStringLiteral("accountNo")));
        return result;
    }
    result.outcome = Outcome::Refused;
    const QString message = verdict.messageText();
    result.message = message.isEmpty() ? RefusedText : message;
    return result;
}

ReplyVerdict::Completion ShopDeletionReply::judging(bool acceptsWithdrawal,
                                                    std::function<void(const ShopDeletionReply &)> block)
{
    return [acceptsWithdrawal, block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        // With an empty block the reply is not even read.
        if (block)
            block(read(reply, error, acceptsWithdrawal));
    };
}
