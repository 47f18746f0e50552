/*
 * Builds the paged requests for product lists. Three routes lead to the client, one each for
 * product/list, product/clip and app/street, and each adds the offset and size itself, so the
 * other calls supply only what selects and orders the products. One constant for the type value 2
 * is used on all three routes.
 */
#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

namespace {

const QString deletedKey = QStringLiteral("deleted");
const QString orderKey = QStringLiteral("order");
const QString groupBuyType = QStringLiteral("2");

// Starts the map of the lists that belong to one shop; the shop id goes under the general item
// key, not under a key of its own.
QVariantMap inShop(const QString &shopId)
{
    return FacadeParameters::withoutNil({{JurvanSDLibraryBase::ItemIdKey, shopId}});
}

} // namespace

// Works on its own copy of the map, so setting the page leaves the caller's map unchanged.
JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::productList(QVariantMap parameters,
                                                                                   const QString &offset, qint32 size,
                                                                                   CompletionBlock completion)
{
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("product/list"), parameters, std::move(completion));
}

// Sends no order, type or status; the caller decides only whether deleted products are asked for.
JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getProductListOfShop(
    const QString &shopId, bool showDelete, const QString &offset, qint32 size, CompletionBlock completion)
{
    QVariantMap parameters = inShop(shopId);
    JurvanRequestParameters::setFlag(parameters, showDelete, deletedKey);
    return productList(parameters, offset, size, std::move(completion));
}

JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getProductListOfShop(
    const QString &shopId, qint32 orderType, bool desc, const QString &offset, qint32 size,
    CompletionBlock completion)
{
    QVariantMap parameters = inShop(shopId);
    // The deleted flag is fixed to true here, whereas the overload without an order leaves it to
    // the caller.
    JurvanRequestParameters::setFlag(parameters, true, deletedKey);
    NSMutableDictionaryUtility::setIntStr(parameters, orderType, orderKey);
    // The request knows only asc, the reverse of the argument: desc false sets the flag to true,
    // desc true sets it to false.
    JurvanRequestParameters::setFlag(parameters, !desc, QStringLiteral("asc"));
    return productList(parameters, offset, size, std::move(completion));
}

JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getEditableGroupProductListOfShop(
    const QString &shopId, const QString &offset, qint32 size, CompletionBlock completion)
{
    QVariantMap parameters = inShop(shopId);
    JurvanRequestParameters::setFlag(parameters, true, deletedKey);
    // Type and status are fixed, so a caller can choose just the shop and the page.
    parameters.insert(TypeKey, groupBuyType);
    parameters.insert(StatusKey, QStringLiteral("3"));
    return productList(parameters, offset, size, std::move(completion));
}

JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getGroupProductListOfUser(
    const QString &userId, const QString &offset, qint32 size, CompletionBlock completion)
{
    // The item key carries a fixed 0 instead of a shop id, and the user is named under a separate
    // key.
    QVariantMap parameters{{ItemIdKey, QStringLiteral("0")}, {TypeKey, groupBuyType}, {StatusKey, QStringLiteral("0")}};
    NSMutableDictionaryUtility::safeSetObject(parameters, userId, QStringLiteral("userId"));
    return productList(parameters, offset, size, std::move(completion));
}

// The full form, to which the two shorter calls below come down. It does not use productList, as
// its path differs, and so has to set the page itself.
JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getProductListWithClipId(
    const QString &clipId, const QString &type, const QString &nextStatus, const QString &offset, qint32 size,
    qint32 orderType, const QString &loc, CompletionBlock completion)
{
    QVariantMap parameters;
    NSMutableDictionaryUtility::safeSetObject(parameters, clipId, QStringLiteral("clipId"));
    JurvanRequestParameters::setPage(parameters, offset, size);
    NSMutableDictionaryUtility::setIntStr(parameters, orderType, orderKey);
    NSMutableDictionaryUtility::safeSetObject(parameters, loc, QStringLiteral("lbs"));
    NSMutableDictionaryUtility::safeSetObject(parameters, type, TypeKey);
    NSMutableDictionaryUtility::safeSetObject(parameters, nextStatus, QStringLiteral("nextStatus"));
    return client().GETOperationOfPath(QStringLiteral("product/clip"), parameters, std::move(completion));
}

JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getProductListWithClipId(
    const QString &clipId, const QString &offset, qint32 size, qint32 orderType, const QString &loc,
    CompletionBlock completion)
{
    // Type is fixed to 1 and nextStatus is null. The eight arguments select the longer overload,
    // so this does not call itself.
    return getProductListWithClipId(clipId, QStringLiteral("1"), QString(), offset, size, orderType, loc,
                                    std::move(completion));
}

// Differs from the short form above in the type, 2 instead of 1, and in letting the caller pass
// nextStatus.
JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getGroupProductListWithClipId(
    const QString &clipId, const QString &nextStatus, const QString &offset, qint32 size, qint32 orderType,
    const QString &loc, CompletionBlock completion)
{
    return getProductListWithClipId(clipId, groupBuyType, nextStatus, offset, size, orderType, loc,
                                    std::move(completion));
}

// One path serves both street lists, and only the type tells them apart: 1 for the
// recommendations, 2 for the coupons.
JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::streetList(const QString &type,
                                                                                  const QString &offset, qint32 size,
                                                                                  CompletionBlock completion)
{
    QVariantMap parameters{{TypeKey, type}};
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("app/street"), parameters, std::move(completion));
}

JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getProductRecommendationWithOffet(
    const QString &offset, qint32 size, CompletionBlock completion)
{
    return streetList(QStringLiteral("1"), offset, size, std::move(completion));
}

JurvanSDLibraryProductLists::OperationPtr JurvanSDLibraryProductLists::getProductCouponsWithWithOffet(
    const QString &offset, qint32 size, CompletionBlock completion)
{
    // Borrows the group-buy constant for its value 2, so a change of that constant would change
    // this list along with the group-buy ones.
    return streetList(groupBuyType, offset, size, std::move(completion));
}
