#pragma once

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class JurvanGatherAccount;

// What the server said to a shop removal. A shop counts as deleted only when the reply says so
// ("code" 0, or "result" 0 when there is no "code"): a reply that says nothing deletes nothing.
class ShopDeletionReply
{
public:
    enum class Outcome { Deleted, MustWithdraw, Refused, Failed };

    static inline const QString RefusedText = QStringLiteral("店铺删除失败");
    static inline const QString FailedText = QStringLiteral("店铺删除失败,请稍后重试");

    // "code" 1 asks for a withdrawal first only when the withdrawal road is open to the caller;
    // otherwise it is a refusal like any other code.
    static ShopDeletionReply read(const QJsonValue &reply, const std::optional<pf::Error> &error,
                                  bool acceptsWithdrawal);
    // The removal call's completion that hands the block what the server said.
    static ReplyVerdict::Completion judging(bool acceptsWithdrawal, std::function<void(const ShopDeletionReply &)> block);

    Outcome outcome = Outcome::Failed;
    // The server's message, or RefusedText / FailedText, for the two failures.
    QString message;
    // The payout account of MustWithdraw, its card number from "accountNo".
    std::shared_ptr<JurvanGatherAccount> account;
};
