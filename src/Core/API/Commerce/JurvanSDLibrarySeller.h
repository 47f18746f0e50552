#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryCommerceBase.h"
#include "Core/Model/Money.h"

#include <optional>

#include <QString>

// A shop's takings on the platform and how buyers pay and receive: the seller account and its
// bank card (bound after an SMS check), withdrawals, the online and cash payment switches, and
// the delivery settings. Amounts travel with two decimals. Replies go to the block unchanged.
class JurvanSDLibrarySeller : public JurvanSDLibraryCommerceBase
{
public:
    JurvanSDLibrarySeller() = delete;

    static OperationPtr getSellerInfoWithShopId(const QString &shopId, CompletionBlock completion);
    static OperationPtr getVerifyCodeWithCompletionBlock(CompletionBlock completion);
    static OperationPtr setSellerAccount(const QString &account, const QString &name, const QString &bankName,
                                         const QString &branchName, const QString &verifyCode, const QString &shopId,
                                         CompletionBlock completion);
    static OperationPtr getWithdrawBanksWithCompletionBlock(CompletionBlock completion);
    // Sent in a POST body, so that the password is in no URL (server and proxy logs keep those).
    static OperationPtr applyWithdrawWithShopId(const QString &shopId, Money amount, const QString &password,
                                                CompletionBlock completion);
    static OperationPtr getWithdrawListWithShopId(const QString &shopId, const QString &status, const QString &offset,
                                                  qint32 size, CompletionBlock completion);

    static OperationPtr enableOnlinePayWithShop(const QString &shopId, CompletionBlock completion);
    static OperationPtr disableOnlinePayWithShop(const QString &shopId, CompletionBlock completion);
    static OperationPtr setShop(const QString &shopId, bool cashpayEnabled, CompletionBlock completion);

    static OperationPtr getShopDelivery(const QString &shopId, CompletionBlock completion);
    // A nil address, minimum amount or area is left out; both switches are always sent.
    static OperationPtr setShopDelivery(const QString &shopId, bool selfEnabled, const QString &address,
                                        bool toHomeEnabled, const std::optional<Money> &minAmount,
                                        const QString &toHomeArea, CompletionBlock completion);

private:
    static OperationPtr setSwitchOfShop(const QString &path, const QString &shopId, bool enabled,
                                        CompletionBlock completion);
};
