/*
 * Loads a shop's account and hands it on only when the reply holds one. start shows the busy
 * toast, sends the request and returns its operation; the reply handler removes the toast, then
 * either reports the failure or calls done.
 */
#include "ViewControllers/Seller/Withdraw/SellerAccountFetch.h"

#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Platform/UI/View.h"
#include "UIUtils/FailureDiagnostic.h"
#include "ViewControllers/Seller/Withdraw/PayoutReply.h"

#include <QPointer>

WelmRequestOperation::Ptr SellerAccountFetch::start(pf::View *toastView, QObject *context, const QString &shopId,
                                                    Done done)
{
    PayoutReply::showBusy(toastView, FetchingText);
    // Both objects are held weakly, since either may be destroyed before the reply arrives.
    QPointer<pf::View> toastOwner(toastView);
    QPointer<QObject> owner(context);
    return JurvanSDLibrarySeller::getSellerInfoWithShopId(
        shopId, ReplyVerdict::judging([toastOwner, owner, done](const ReplyVerdict &verdict) {
            // Precedes the owner check, so the toast does not outlive a closed screen.
            PayoutReply::removeBusy();
            if (!owner)
                return;
            // An error envelope is no account: read as one it would send the seller to bind a card.
            const auto account = ReplyReading::acceptedRecordOf<JurvanGatherAccount>(verdict);
            if (!account) {
                PRINT_FAILURE_DIAGNOSTIC(FailureDiagnostic::describe(verdict.reply(), verdict.error()));
                PayoutReply::showOutcome(toastOwner, verdict.messageOr(FetchFailedText));
                return;
            }
            done(account);
        }));
}
