/*
 * Turns the seller's product calls into requests. The six creating and updating calls pack their
 * arguments into a target, a group of texts and a group of values for the product type, and post
 * them to one path, so the parameters alone tell a creation from an update. Removing, pinning and
 * taking off sale share a helper that refuses a null product id and otherwise sends a GET. The
 * column and recommendation calls build their own parameters. The completion is moved along each
 * route and must not be used after it is passed on.
 */
#include "Core/API/Catalog/JurvanSDLibraryProductEditing.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"
#include "Core/API/Catalog/ProductEditParameters.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

using Target = ProductEditParameters::Target;

// Updates go to createProduct as well; what sets them apart is the Target given to the parameter
// builder. A change of path or method here reaches all six creating and updating calls.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::sendProduct(const QVariantMap &parameters,
                                                                                       CompletionBlock completion)
{
    return client().POSTOperationOfPath(QStringLiteral("order/createProduct"), parameters, std::move(completion));
}

JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::createProductWithName(
    const QString &name, const QString &desc, const QString &imageId, Money price, qint32 reserve,
    const QString &shopId, CompletionBlock completion)
{
    // The braced groups are filled by position: name, desc, imageId, then price, reserve. Their
    // order has to match the fields declared with ProductEditParameters, since no names are
    // checked here.
    return sendProduct(ProductEditParameters::retail(Target::creationInShop(shopId), {name, desc, imageId},
                                                     {price, reserve}),
                       std::move(completion));
}

// Takes no shop id, as the target is the product id alone. There is no partial form: a caller that
// changes only the price still has to supply the name, the texts, the image and the stock.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::updateProductId(
    const QString &productId, const QString &name, const QString &desc, const QString &imageId, Money price,
    qint32 reserve, CompletionBlock completion)
{
    return sendProduct(
        ProductEditParameters::retail(Target::update(productId), {name, desc, imageId}, {price, reserve}),
        std::move(completion));
}

JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::createFlashSaleProductWithName(
    const QString &name, const QString &desc, const QString &imageId, Money price, qint32 stock,
    const QString &shopId, Money groupPrice, qint32 groupLimit, const QString &groupStart,
    const QString &groupClose, qint32 groupMaxAmount, CompletionBlock completion)
{
    // Seven values by position. price and groupPrice share a type, as do groupStart and
    // groupClose, and also stock, groupLimit and groupMaxAmount, so two of them swapped would
    // still compile and be sent under each other's meaning.
    return sendProduct(ProductEditParameters::flashSale(
                           Target::creationInShop(shopId), {name, desc, imageId},
                           {price, stock, groupPrice, groupLimit, groupStart, groupClose, groupMaxAmount}),
                       std::move(completion));
}

// Hands over the same seven values in the same order as the creation; a field added to one call
// has to be added to the other, or updates and creations drift apart.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::updateFlashSaleProduct(
    const QString &productId, const QString &name, const QString &desc, const QString &imageId, Money price,
    qint32 stock, Money groupPrice, qint32 groupLimit, const QString &groupStart, const QString &groupClose,
    qint32 groupMaxAmount, CompletionBlock completion)
{
    return sendProduct(ProductEditParameters::flashSale(
                           Target::update(productId), {name, desc, imageId},
                           {price, stock, groupPrice, groupLimit, groupStart, groupClose, groupMaxAmount}),
                       std::move(completion));
}

// Has more to say than a flash sale: a minimum amount, a notice, delivery time and area, and the
// shop override. originPrice takes the first place, where the other two types have price.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::createGroupProductWithName(
    const QString &name, const QString &desc, const QString &imageId, Money originPrice, qint32 reserve,
    const QString &shopId, Money groupPrice, qint32 groupMinAmount, qint32 groupLimit, const QString &groupStart,
    const QString &groupClose, const QString &groupNotice, qint32 groupMaxAmount, qint32 deliveryTime,
    const QString &deliveryArea, bool overrideShop, CompletionBlock completion)
{
    // Twelve values by position. shopId stands between reserve and groupPrice in the argument list
    // but belongs to the target, so it is left out of this group.
    return sendProduct(ProductEditParameters::groupBuy(Target::creationInShop(shopId), {name, desc, imageId},
                                                       {originPrice, reserve, groupPrice, groupMinAmount, groupLimit,
                                                        groupStart, groupClose, groupNotice, groupMaxAmount,
                                                        deliveryTime, deliveryArea, overrideShop}),
                       std::move(completion));
}

// The argument list is that of the creation with productId in front and without shopId, so the
// arguments after reserve stand one place apart from it once productId is counted out.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::updateGroupProduct(
    const QString &productId, const QString &name, const QString &desc, const QString &imageId, Money originPrice,
    qint32 reserve, Money groupPrice, qint32 groupMinAmount, qint32 groupLimit, const QString &groupStart,
    const QString &groupClose, const QString &groupNotice, qint32 groupMaxAmount, qint32 deliveryTime,
    const QString &deliveryArea, bool overrideShop, CompletionBlock completion)
{
    return sendProduct(ProductEditParameters::groupBuy(Target::update(productId), {name, desc, imageId},
                                                       {originPrice, reserve, groupPrice, groupMinAmount, groupLimit,
                                                        groupStart, groupClose, groupNotice, groupMaxAmount,
                                                        deliveryTime, deliveryArea, overrideShop}),
                       std::move(completion));
}

JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::productAction(const QString &path,
                                                                                         const QString &productId,
                                                                                         QVariantMap parameters,
                                                                                         CompletionBlock completion)
{
    // Only a null id is refused, and then no request is made. An empty text that is not null
    // passes this check and is sent.
    if (productId.isNull())
        return refuseMissingArgument(std::move(completion));
    // parameters is this method's own copy, so the caller's map stays as it was. Inserted last,
    // the id would also replace a productId already in the map.
    parameters.insert(QStringLiteral("productId"), productId);
    // The calls that act on a product through GET use the SentOnce form, as setClipsOfProducts
    // does; the two that only list columns use the plain one.
    return client().GETOperationOfPathSentOnce(path, parameters, std::move(completion));
}

// The id is the whole request; the empty map leaves productId as its one parameter.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::removeProduct(const QString &productId,
                                                                                         CompletionBlock completion)
{
    return productAction(QStringLiteral("product/remove"), productId, {}, std::move(completion));
}

// Pinning and unpinning share a path and differ only in the value of pin: 1 here, 0 in
// unpinProduct.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::pinProduct(const QString &productId,
                                                                                      CompletionBlock completion)
{
    return productAction(QStringLiteral("product/pin"), productId, {{QStringLiteral("pin"), QStringLiteral("1")}},
                         std::move(completion));
}

JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::unpinProduct(const QString &productId,
                                                                                        CompletionBlock completion)
{
    return productAction(QStringLiteral("product/pin"), productId, {{QStringLiteral("pin"), QStringLiteral("0")}},
                         std::move(completion));
}

// The path is named for the opposite action, so the value is reversed: off is 0 to put the product
// on sale and 1 in setProductOffline to take it off.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::setProductOnline(const QString &productId,
                                                                                            CompletionBlock completion)
{
    return productAction(QStringLiteral("product/offline"), productId, {{QStringLiteral("off"), QStringLiteral("0")}},
                         std::move(completion));
}

JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::setProductOffline(
    const QString &productId, CompletionBlock completion)
{
    return productAction(QStringLiteral("product/offline"), productId, {{QStringLiteral("off"), QStringLiteral("1")}},
                         std::move(completion));
}

JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::listClipsOfProduct(
    const QString &productId, bool withProductClips, CompletionBlock completion)
{
    QVariantMap parameters;
    // The id does not pass through productAction here, so a null one is not refused and the
    // request is still made.
    NSMutableDictionaryUtility::safeSetObject(parameters, productId, QStringLiteral("productId"));
    JurvanRequestParameters::setFlag(parameters, withProductClips, QStringLiteral("all"));
    return client().GETOperationOfPath(QStringLiteral("product/listClips"), parameters, std::move(completion));
}

// Sends no parameters, so nothing in the request narrows the columns to a product;
// listClipsOfProduct is the call for that.
JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::getProductClipsWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("product/clips"), {}, std::move(completion));
}

JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::setClipsOfProducts(
    const QString &productIds, const QString &clipIds, CompletionBlock completion)
{
    // The keys are singular, yet each text may hold several ids: products "12,15" with columns
    // "3,4" go out as these two texts, and nothing here splits or pairs them.
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("productId"), productIds},
                                                                 {QStringLiteral("clipId"), clipIds}});
    return client().GETOperationOfPathSentOnce(QStringLiteral("product/applyClip"), parameters, std::move(completion));
}

JurvanSDLibraryProductEditing::OperationPtr JurvanSDLibraryProductEditing::recomendProduct(const QString &productId,
                                                                                           const QString &text,
                                                                                           CompletionBlock completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("productId"), productId},
                                                                 {QStringLiteral("words"), text}});
    // Apart from sendProduct this is the one call here that posts. The text travels under the key
    // words.
    return client().POSTOperationOfPath(QStringLiteral("product/recommend"), parameters, std::move(completion));
}
