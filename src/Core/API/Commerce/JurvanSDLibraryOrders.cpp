/*
 * Builds the requests for an order's life: placing, confirming, listing, cancelling, refunding and
 * paying, and it keeps the buyer's contact both on the server and on the device. Placing from a
 * product map flattens it into parallel texts and ends in the first placeOrderWithFormId. Calls
 * that take a VerdictBlock wrap it with ReplyVerdict::judging, while those that take a
 * CompletionBlock pass it on as it is. The device copy of the contact is written and read under
 * contactKey, which depends on the current app and user.
 */
#include "Core/API/Commerce/JurvanSDLibraryOrders.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/NSDictionaryExtensions.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QJsonDocument>

namespace {

const QString orderIdKey = QStringLiteral("orderId");
const QString payMethodIdKey = QStringLiteral("payMethodId");
// Product ids and counts are joined with this one, types and codes with the comma below. The two
// must not be mixed up when a parameter is added.
const QString idSeparator = QStringLiteral(";");
const QString typeSeparator = QStringLiteral(",");
// Stands in for a product whose type is unknown, so that the list of types has no gaps.
const QString retailType = QStringLiteral("0");

// Gives a missing part of the storage key a fixed, visible text, the same one Foundation's string
// formatting prints for nil. Contacts already saved without a user are found under it, so changing
// it would lose them.
QString orNil(const QString &text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}

} // namespace

// The form that sends the order; the two overloads below end here. The product texts must already
// be joined, with matching positions in pids, amounts and types.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::placeOrderWithFormId(
    const QString &formId, const QString &formRev, const std::optional<QVariantMap> &orderInfo, const QString &pids,
    const QString &amounts, const QString &types, const QString &codes, bool payOnline, CompletionBlock completion)
{
    // An order info that is present but empty passes this test and goes out as "{}"; one that is
    // absent is refused.
    if (formId.isNull() || !orderInfo)
        return refuseMissingArgument(std::move(completion));
    const QString data = QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(*orderInfo)).toJson(QJsonDocument::Compact));
    // Cash on delivery sends no "pay" at all.
    const QString pay = payOnline ? QStringLiteral("1") : QString();
    // The form id is sent as "itemId" and its revision as "rev". Null values are dropped, so a
    // missing revision or product text leaves its key out.
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("itemId"), formId},
                                                                 {QStringLiteral("data"), data},
                                                                 {QStringLiteral("rev"), formRev},
                                                                 {QStringLiteral("pay"), pay},
                                                                 {QStringLiteral("pids"), pids},
                                                                 {QStringLiteral("amounts"), amounts},
                                                                 {QStringLiteral("types"), types},
                                                                 {QStringLiteral("codes"), codes}});
    return client().SECPOSTOperationOfPath(QStringLiteral("order/place"), parameters, std::move(completion));
}

// Flattens the product map into parallel lists. With counts {a: 2, b: 1} and types {b: "3"}, it
// sends pids "a;b", amounts "2;1" and types "0,3". Counts are not filtered, so a zero is sent as a
// zero.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::placeOrderWithFormId(
    const QString &formId, const QString &formRev, const std::optional<QVariantMap> &orderInfo,
    const QMap<QString, qint32> &productCountInfo, const QJsonObject &productTypes, bool payOnline,
    const QStringList &codes, CompletionBlock completion)
{
    // Filled together, one entry each per pass, so the same position in each list means the same
    // product. QMap walks its keys in ascending order, not in the order the user picked them.
    QStringList ids, counts, types;
    for (auto it = productCountInfo.cbegin(); it != productCountInfo.cend(); ++it) {
        ids.append(it.key());
        counts.append(QString::number(it.value()));
        const QString type = NSDictionaryExtensions::stringObjForKey(productTypes, it.key());
        // A null and an empty type both become the default. Skipping the entry instead would shift
        // the types of the products after it.
        types.append(type.isEmpty() ? retailType : type);
    }
    // An empty list becomes a null text, which the sending overload drops, so the key is absent
    // rather than blank. Entries are joined without escaping, so an id must not contain the
    // separator.
    const auto joinedOrNil = [](const QStringList &list, const QString &separator) {
        return list.isEmpty() ? QString() : list.join(separator);
    };
    // The joined texts select the first overload, so this is not a recursion. The codes keep the
    // caller's order and are not matched to products.
    return placeOrderWithFormId(formId, formRev, orderInfo, joinedOrNil(ids, idSeparator),
                                joinedOrNil(counts, idSeparator), joinedOrNil(types, typeSeparator),
                                joinedOrNil(codes, typeSeparator), payOnline, std::move(completion));
}

// For orders without codes: the empty list ends up as no "codes" parameter.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::placeOrderWithFormId(
    const QString &formId, const QString &formRev, const std::optional<QVariantMap> &orderInfo,
    const QMap<QString, qint32> &productCountInfo, const QJsonObject &productTypes, bool payOnline,
    CompletionBlock completion)
{
    return placeOrderWithFormId(formId, formRev, orderInfo, productCountInfo, productTypes, payOnline, QStringList(),
                                std::move(completion));
}

// The caller's verdict block is wrapped first, so it receives a judged outcome instead of the raw
// reply.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::confirmOrderWithOrderId(const QString &orderId,
                                                                                   VerdictBlock block)
{
    return secPostWithRequired(QStringLiteral("order/confirm"), orderIdKey, orderId, ReplyVerdict::judging(std::move(block)));
}

// Goes to "order/finish", a different step from confirmOrderWithOrderId, though both names speak
// of confirming.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::confirmPostWithOrder(const QString &orderId,
                                                                                VerdictBlock block)
{
    return secPostWithRequired(QStringLiteral("order/finish"), orderIdKey, orderId, ReplyVerdict::judging(std::move(block)));
}

// Keyed by the order's number under "num", not by the order id, and the reply is not judged.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::useOrderNum(const QString &num, CompletionBlock completion)
{
    return secPostWithRequired(QStringLiteral("order/use"), QStringLiteral("num"), num, std::move(completion));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getOrderWithOrderId(const QString &orderId,
                                                                               CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("order/order"), orderIdKey, orderId, std::move(completion));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getOrderStatus(const QString &orderId,
                                                                          CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("order/orderStatus"), orderIdKey, orderId, std::move(completion));
}

// Serves both sides of a sale, chosen by type: "1" lists the orders the user placed, "0" those
// received. A null status is left out of the request.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getOrders(const QString &type, const QString &status,
                                                                     const QString &offset, qint32 size,
                                                                     CompletionBlock completion)
{
    QVariantMap parameters =
        FacadeParameters::withoutNil({{QStringLiteral("type"), type}, {QStringLiteral("status"), status}});
    // The page goes in after the nulls are dropped, which is why the map is not const.
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("order/orders"), parameters, std::move(completion));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getPlacedOrdersWithStatus(const QString &status,
                                                                                     const QString &offset,
                                                                                     qint32 size,
                                                                                     CompletionBlock completion)
{
    return getOrders(QStringLiteral("1"), status, offset, size, std::move(completion));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getReceivedOrdersWithStatus(const QString &status,
                                                                                       const QString &offset,
                                                                                       qint32 size,
                                                                                       CompletionBlock completion)
{
    return getOrders(QStringLiteral("0"), status, offset, size, std::move(completion));
}

// The status is a number here, so it is part of each request, while getOrders can leave it out.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getGroupOrders(const QString &orderId, qint32 status,
                                                                          const QString &offset, qint32 size,
                                                                          CompletionBlock completion)
{
    QVariantMap parameters = FacadeParameters::withoutNil(
        {{orderIdKey, orderId}, {QStringLiteral("status"), QString::number(status)}});
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("order/groupOrders"), parameters, std::move(completion));
}

// The reason and the remark may be null and are then left out.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::cancelOrder(const QString &orderId, const QString &reason,
                                                                       const QString &remark,
                                                                       VerdictBlock block)
{
    return client().POSTOperationOfPath(QStringLiteral("order/cancel"),
                                        FacadeParameters::withoutNil({{orderIdKey, orderId},
                                                                      {QStringLiteral("reason"), reason},
                                                                      {QStringLiteral("remark"), remark}}),
                                        ReplyVerdict::judging(std::move(block)));
}

// A read whose answer is judged all the same, unlike getOrderWithOrderId and getOrderStatus, which
// hand over the raw reply.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getReasonOfClosingOrder(const QString &orderId,
                                                                                   VerdictBlock block)
{
    return getWithRequired(QStringLiteral("order/reasons"), orderIdKey, orderId, ReplyVerdict::judging(std::move(block)));
}

// Applying, confirming and denying a refund differ in path alone. They go through
// changeWithRequired, where the reads of an order use getWithRequired.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::applyRefundWithOrder(const QString &orderId,
                                                                                VerdictBlock block)
{
    return changeWithRequired(QStringLiteral("refund/apply"), orderIdKey, orderId, ReplyVerdict::judging(std::move(block)));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::comfirmRefundWithOrder(const QString &orderId,
                                                                                  VerdictBlock block)
{
    return changeWithRequired(QStringLiteral("refund/confirm"), orderIdKey, orderId, ReplyVerdict::judging(std::move(block)));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::denyRefundWithOrder(const QString &orderId,
                                                                               VerdictBlock block)
{
    return changeWithRequired(QStringLiteral("refund/deny"), orderIdKey, orderId, ReplyVerdict::judging(std::move(block)));
}

// Carries a reason beside the order id, so the helper for a single required value doesn't fit.
// Like the other refund steps it changes something, hence the sent-once GET.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::complainRefundWithOrder(const QString &orderId,
                                                                                   const QString &reason,
                                                                                   VerdictBlock block)
{
    const QVariantMap parameters =
        FacadeParameters::withoutNil({{orderIdKey, orderId}, {QStringLiteral("reason"), reason}});
    return client().GETOperationOfPathSentOnce(QStringLiteral("refund/complain"), parameters, ReplyVerdict::judging(std::move(block)));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getSMSCheckPhone(const QString &phone,
                                                                            CompletionBlock completion)
{
    return getWithRequired(QStringLiteral("sms/check"), QStringLiteral("phone"), phone, std::move(completion));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getOnlinePaymentChannelWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("app/pay"), {}, std::move(completion));
}

// Asks "order/getPayParams" for the given method, so the caller needs the reply to go on with the
// payment. The Alipay and WxPay calls below just fix the method.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::setPaymentMethod(qint32 method, const QString &orderId,
                                                                            CompletionBlock completion)
{
    // Nulls are not dropped from the map below, so a missing order id has to stop here.
    if (orderId.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(QStringLiteral("order/getPayParams"),
                                       {{orderIdKey, orderId}, {payMethodIdKey, QString::number(method)}},
                                       std::move(completion));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::setAlipayWithOrder(const QString &orderId,
                                                                              CompletionBlock completion)
{
    return setPaymentMethod(AlipayPayMethodId, orderId, std::move(completion));
}

JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::setWxPayWithOrder(const QString &orderId,
                                                                             CompletionBlock completion)
{
    return setPaymentMethod(WxPayPayMethodId, orderId, std::move(completion));
}

// The "result" sent is a fixed value, not something the caller reports; the outcome is to be read
// from the reply. The method should be the one the payment was started with.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getPaymentResultWithMethod(qint32 method,
                                                                                      const QString &orderId,
                                                                                      CompletionBlock completion)
{
    if (orderId.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(QStringLiteral("order/payResult"),
                                       {{orderIdKey, orderId},
                                        {payMethodIdKey, QString::number(method)},
                                        {QStringLiteral("result"), QStringLiteral("1")}},
                                       std::move(completion));
}

// Sends the contact to the server and leaves the device copy alone; saveUserContact does the
// reverse. A caller that wants both in step has to call both.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::saveContactWithName(const QString &name,
                                                                               const QString &address,
                                                                               const QString &phone,
                                                                               CompletionBlock completion)
{
    // The test is for null, so empty texts pass and are sent.
    if (name.isNull() || address.isNull() || phone.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().POSTOperationOfPath(
        QStringLiteral("user/saveContact"),
        {{QStringLiteral("name"), name}, {QStringLiteral("address"), address}, {QStringLiteral("phone"), phone}},
        std::move(completion));
}

// Reads the server's contact; currentUserContact reads the one stored on the device.
JurvanSDLibraryOrders::OperationPtr JurvanSDLibraryOrders::getContactWithCompletionBlock(CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("user/contact"), {}, std::move(completion));
}

// Gives each app and user a slot of their own: app "7" and user "42" make "CONTACT_7_42", and
// without a user it is "CONTACT_7_(null)". The user is looked up on each call, so after a change
// of user the same code reads another slot.
QString JurvanSDLibraryOrders::contactKey()
{
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // Both values go into one arg call, which replaces the markers in a single pass, so a "%2"
    // inside an app id would not be filled in.
    return QStringLiteral("CONTACT_%1_%2")
        .arg(orNil(WelmAppInfoManager::defaultManager().appId()), orNil(user ? user->userId : QString()));
}

// Saving null overwrites the slot with empty data, which currentUserContact reads as no contact.
void JurvanSDLibraryOrders::saveUserContact(const pf::CodingPtr &contact)
{
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(contact ? pf::KeyedArchiver::archivedData(contact) : QByteArray(), contactKey());
    // Comes after setObject so that the new value is part of what gets written out.
    defaults.synchronize();
}

// Returns null when nothing is stored for the current app and user, so callers must check the
// result.
pf::CodingPtr JurvanSDLibraryOrders::currentUserContact()
{
    const QByteArray stored = pf::UserDefaults::standardUserDefaults().dataForKey(contactKey());
    // Covers both a slot never written and one cleared by saving null, and keeps empty data away
    // from the unarchiver.
    if (stored.isEmpty())
        return nullptr;
    // Stored data that unarchives to some other type gives an empty pointer here, which the caller
    // sees as no contact.
    return pf::KeyedUnarchiver::unarchivedValue(stored).value<pf::CodingPtr>();
}
