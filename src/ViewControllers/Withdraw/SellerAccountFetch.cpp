/*
 * Asks for a shop's payout account under a busy toast and calls done just when the reply yields
 * one. Any other reply ends in a diagnostic and an outcome toast, without done.
 */
#include "ViewControllers/Withdraw/SellerAccountFetch.h"

#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/Model/Json/ReplyMessage.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/UI/View.h"
#include "UIUtils/FailureDiagnostic.h"
#include "ViewControllers/Withdraw/PayoutReply.h"

#include <QPointer>

WelmRequestOperation::Ptr SellerAccountFetch::start(pf::View *toastView, QObject *context, const QString &shopId,
                                                    Done done)
{
    PayoutReply::showBusy(toastView, FetchingText);
    // The reply may arrive after the view or the context is gone; these pointers then read null.
    QPointer<pf::View> toastOwner(toastView);
    QPointer<QObject> owner(context);
    return JurvanSDLibrarySeller::getSellerInfoWithShopId(
        shopId, [toastOwner, owner, done](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // Comes before the owner check, so the busy toast goes even when the context was
            // destroyed meanwhile.
            PayoutReply::removeBusy();
            if (!owner)
                return;
            // An error envelope is no account: read as one it would send the seller to bind a card.
            const auto account = PayoutReply::succeeded(reply, error) ? JurvanGatherAccount::fromDictionary(reply) : nullptr;
            if (!account) {
                PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(reply, error));
                PayoutReply::showOutcome(toastOwner, ReplyMessage::textOr(reply, FetchFailedText));
                return;
            }
            done(account);
        });
}
