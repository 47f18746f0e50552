#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryCommerceBase.h"
#include "Platform/Foundation/Coding.h"

#include <optional>

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Orders of buyers and sellers: placing an order with one shop, the order's life (the seller's
// confirmation, the buyer's completion, cancelling, refunds and complaints, redeeming its code),
// the order lists, online payment, the checkout's phone check and the buyer's contact card, on
// the server and on the device. Placing, confirming, finishing and redeeming carry the device
// fingerprint. The order's life hands its block the reply's verdict; the other replies go to the
// block unchanged.
class JurvanSDLibraryOrders : public JurvanSDLibraryCommerceBase
{
public:
    static constexpr qint32 AlipayPayMethodId = 101;
    static constexpr qint32 WxPayPayMethodId = 102;

    JurvanSDLibraryOrders() = delete;

    // "data" is the order form as compact JSON; "pay" is sent only for an online payment. The
    // lists are sent as given: ids and amounts joined with ";", types with ",".
    static OperationPtr placeOrderWithFormId(const QString &formId, const QString &formRev,
                                             const std::optional<QVariantMap> &orderInfo, const QString &pids,
                                             const QString &amounts, const QString &types, const QString &codes,
                                             bool payOnline, CompletionBlock completion);
    // Builds the three aligned lists from the counts by product id, in the counts' order; a
    // product without a type in productTypes (number or text) is sent as type "0". The codes are
    // joined with ",".
    static OperationPtr placeOrderWithFormId(const QString &formId, const QString &formRev,
                                             const std::optional<QVariantMap> &orderInfo,
                                             const QMap<QString, qint32> &productCountInfo,
                                             const QJsonObject &productTypes, bool payOnline,
                                             const QStringList &codes, CompletionBlock completion);
    static OperationPtr placeOrderWithFormId(const QString &formId, const QString &formRev,
                                             const std::optional<QVariantMap> &orderInfo,
                                             const QMap<QString, qint32> &productCountInfo,
                                             const QJsonObject &productTypes, bool payOnline,
                                             CompletionBlock completion);

    static OperationPtr confirmOrderWithOrderId(const QString &orderId, VerdictBlock block);
    static OperationPtr confirmPostWithOrder(const QString &orderId, VerdictBlock block);
    static OperationPtr useOrderNum(const QString &num, CompletionBlock completion);

    static OperationPtr getOrderWithOrderId(const QString &orderId, CompletionBlock completion);
    static OperationPtr getOrderStatus(const QString &orderId, CompletionBlock completion);
    // The orders the user placed, and those the user's shops received.
    static OperationPtr getPlacedOrdersWithStatus(const QString &status, const QString &offset, qint32 size,
                                                  CompletionBlock completion);
    static OperationPtr getReceivedOrdersWithStatus(const QString &status, const QString &offset, qint32 size,
                                                    CompletionBlock completion);
    // The sub-orders of a group-buy batch; "status" is always sent.
    static OperationPtr getGroupOrders(const QString &orderId, qint32 status, const QString &offset, qint32 size,
                                       CompletionBlock completion);

    static OperationPtr cancelOrder(const QString &orderId, const QString &reason, const QString &remark,
                                    VerdictBlock block);
    static OperationPtr getReasonOfClosingOrder(const QString &orderId, VerdictBlock block);
    static OperationPtr applyRefundWithOrder(const QString &orderId, VerdictBlock block);
    static OperationPtr comfirmRefundWithOrder(const QString &orderId, VerdictBlock block);
    static OperationPtr denyRefundWithOrder(const QString &orderId, VerdictBlock block);
    static OperationPtr complainRefundWithOrder(const QString &orderId, const QString &reason, VerdictBlock block);

    static OperationPtr getSMSCheckPhone(const QString &phone, CompletionBlock completion);

    static OperationPtr getOnlinePaymentChannelWithCompletionBlock(CompletionBlock completion);
    // The parameters the payment platform needs for the order and the method (101 or 102).
    static OperationPtr setPaymentMethod(qint32 method, const QString &orderId, CompletionBlock completion);
    static OperationPtr setAlipayWithOrder(const QString &orderId, CompletionBlock completion);
    static OperationPtr setWxPayWithOrder(const QString &orderId, CompletionBlock completion);
    static OperationPtr getPaymentResultWithMethod(qint32 method, const QString &orderId, CompletionBlock completion);

    // The contact card kept on the server.
    static OperationPtr saveContactWithName(const QString &name, const QString &address, const QString &phone,
                                            CompletionBlock completion);
    static OperationPtr getContactWithCompletionBlock(CompletionBlock completion);

    // The contact card kept on the device, per application and signed-in user; written at once.
    static void saveUserContact(const pf::CodingPtr &contact);
    // Nil when nothing was stored for this application and user.
    static pf::CodingPtr currentUserContact();

private:
    static OperationPtr getOrders(const QString &type, const QString &status, const QString &offset, qint32 size,
                                  CompletionBlock completion);
    static QString contactKey();
};
