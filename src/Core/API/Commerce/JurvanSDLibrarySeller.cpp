/*
 * Builds the requests for a shop's seller account, withdrawals, payment switches and delivery
 * settings, and hands them to the shared client. A method gathers its arguments under the server's
 * keys, picks the path and passes the completion block on with the request. The withdrawal lookups
 * use the plain GET, GETs that change something use the sent-once variant, and the account and
 * withdrawal forms are POSTs. Nothing is remembered between calls here, so the caller must carry
 * the SMS code from one step of binding an account to the next.
 */
#include "Core/API/Commerce/JurvanSDLibrarySeller.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"

namespace {

// Shared by the online and cash payment switches, which differ in path but report their state
// under this one key. The two delivery switches have keys of their own.
const QString enableKey = QStringLiteral("enable");

} // namespace

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::getSellerInfoWithShopId(const QString &shopId,
                                                                                   CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("account/info"), ItemIdKey, shopId, std::move(completion));
}

// Comes before setSellerAccount, which sends the code back to the server as "code". The sent-once
// variant is used although this is a GET, because the request has an effect: it asks for a text
// message.
JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::getVerifyCodeWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPathSentOnce(QStringLiteral("account/sms"), {}, std::move(completion));
}

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::setSellerAccount(const QString &account,
                                                                            const QString &name,
                                                                            const QString &bankName,
                                                                            const QString &branchName,
                                                                            const QString &verifyCode,
                                                                            const QString &shopId,
                                                                            CompletionBlock completion)
{
    // A nil argument is left out of the map and the request still goes out. With a nil branchName,
    // for example, the map holds the other five entries and has no "branchName" key.
    const QVariantMap parameters = FacadeParameters::withoutNil({{ItemIdKey, shopId},
                                                                 {QStringLiteral("account"), account},
                                                                 {QStringLiteral("name"), name},
                                                                 {QStringLiteral("bankName"), bankName},
                                                                 {QStringLiteral("branchName"), branchName},
                                                                 {QStringLiteral("code"), verifyCode}});
    return client().POSTOperationOfPath(QStringLiteral("account/set"), parameters, std::move(completion));
}

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::getWithdrawBanksWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("withdraw/banks"), {}, std::move(completion));
}

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::applyWithdrawWithShopId(const QString &shopId,
                                                                                   Money amount,
                                                                                   const QString &password,
                                                                                   CompletionBlock completion)
{
    // The amount enters the map as text, not as a number. It is a plain Money and not an optional,
    // so a withdrawal always states an amount, while a nil shop id or password is dropped by the
    // filter.
    const QVariantMap parameters = FacadeParameters::withoutNil(
        {{ItemIdKey, shopId}, {QStringLiteral("amount"), amount.toText()}, {QStringLiteral("password"), password}});
    return client().POSTOperationOfPath(QStringLiteral("withdraw/apply"), parameters, std::move(completion));
}

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::getWithdrawListWithShopId(const QString &shopId,
                                                                                     const QString &status,
                                                                                     const QString &offset,
                                                                                     qint32 size,
                                                                                     CompletionBlock completion)
{
    // A nil status drops the key, so the request then names no status at all. The map is not const
    // because the paging is written into it next.
    QVariantMap parameters = FacadeParameters::withoutNil({{ItemIdKey, shopId}, {QStringLiteral("status"), status}});
    // Added after withoutNil has run, so the treatment of a nil offset is decided by setPage and
    // not by the filter above.
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("withdraw/list"), parameters, std::move(completion));
}

// Common route of the three payment switch methods, which supply just the path and the wanted
// state. Turning online payment on and off uses the same path, "order/setOnlinePay", and differs
// only in the flag.
JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::setSwitchOfShop(const QString &path, const QString &shopId,
                                                                           bool enabled, CompletionBlock completion)
{
    // Tests for null, not for empty: an empty but non-null id passes. The block is moved into the
    // refusal, so the method has to return here and not reach the second move below.
    if (shopId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{ItemIdKey, shopId}};
    JurvanRequestParameters::setFlag(parameters, enabled, enableKey);
    return client().GETOperationOfPathSentOnce(path, parameters, std::move(completion));
}

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::enableOnlinePayWithShop(const QString &shopId,
                                                                                   CompletionBlock completion)
{
    return setSwitchOfShop(QStringLiteral("order/setOnlinePay"), shopId, true, std::move(completion));
}

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::disableOnlinePayWithShop(const QString &shopId,
                                                                                    CompletionBlock completion)
{
    return setSwitchOfShop(QStringLiteral("order/setOnlinePay"), shopId, false, std::move(completion));
}

// Switches cash payment and nothing else about the shop. One method serves both states: true turns
// it on, false turns it off.
JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::setShop(const QString &shopId, bool cashpayEnabled,
                                                                   CompletionBlock completion)
{
    return setSwitchOfShop(QStringLiteral("order/setCashPay"), shopId, cashpayEnabled, std::move(completion));
}

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::getShopDelivery(const QString &shopId,
                                                                           CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("order/getDelivery"), ItemIdKey, shopId, std::move(completion));
}

JurvanSDLibrarySeller::OperationPtr JurvanSDLibrarySeller::setShopDelivery(const QString &shopId, bool selfEnabled,
                                                                           const QString &address,
                                                                           bool toHomeEnabled,
                                                                           const std::optional<Money> &minAmount,
                                                                           const QString &toHomeArea,
                                                                           CompletionBlock completion)
{
    // Checked before the map is built, since withoutNil would otherwise drop a null id and the
    // settings would go out without naming their shop.
    if (shopId.isNull())
        return refuseMissingArgument(std::move(completion));
    // An absent minimum becomes a null QString so that withoutNil removes the key. A minimum of
    // zero is different: the optional holds a value, so its text is sent. Test the optional
    // itself, not the amount, to keep the two apart.
    QVariantMap parameters
        = FacadeParameters::withoutNil({{ItemIdKey, shopId},
                                        {QStringLiteral("address"), address},
                                        {QStringLiteral("minAmount"), minAmount ? minAmount->toText() : QString()},
                                        {QStringLiteral("area"), toHomeArea}});
    // The switches are written after the filter and without a condition, so switching a delivery
    // way off is stated in the request and not merely implied by a missing key.
    JurvanRequestParameters::setFlag(parameters, selfEnabled, QStringLiteral("self"));
    JurvanRequestParameters::setFlag(parameters, toHomeEnabled, QStringLiteral("toHome"));
    return client().GETOperationOfPathSentOnce(QStringLiteral("order/setDelivery"), parameters, std::move(completion));
}
