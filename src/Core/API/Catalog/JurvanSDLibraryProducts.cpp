#include "Core/API/Catalog/JurvanSDLibraryProducts.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"

namespace {

const QString productIdKey = QStringLiteral("productId");

} // namespace

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::productInfo(const QString &productId, bool loadShop,
                                                                           const QString &type,
                                                                           CompletionBlock completion)
{
    if (productId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{productIdKey, productId}, {QStringLiteral("type"), type}};
    JurvanRequestParameters::setFlag(parameters, loadShop, QStringLiteral("shop"));
    return client().GETOperationOfPath(QStringLiteral("product/info"), parameters, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getProductInfoWithId(const QString &productId,
                                                                                    bool loadShop,
                                                                                    CompletionBlock completion)
{
    return productInfo(productId, loadShop, QStringLiteral("0"), std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getFlashSaleProductInfoWithId(
    const QString &productId, bool loadShop, CompletionBlock completion)
{
    return productInfo(productId, loadShop, QStringLiteral("1"), std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getGroupProductInfoWithId(const QString &productId,
                                                                                         bool loadShop,
                                                                                         CompletionBlock completion)
{
    return productInfo(productId, loadShop, QStringLiteral("2"), std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::reviewProduct(const QString &productId,
                                                                             const QString &orderId,
                                                                             const QString &text,
                                                                             const QString &imageIds, qint32 rate,
                                                                             CompletionBlock completion)
{
    QVariantMap parameters;
    NSMutableDictionaryUtility::safeSetObject(parameters, productId, productIdKey);
    NSMutableDictionaryUtility::safeSetObject(parameters, orderId, QStringLiteral("orderId"));
    NSMutableDictionaryUtility::safeSetObject(parameters, text, QStringLiteral("review"));
    NSMutableDictionaryUtility::safeSetObject(parameters, imageIds, QStringLiteral("images"));
    NSMutableDictionaryUtility::setIntStr(parameters, rate, QStringLiteral("rate"));
    return client().POSTOperationOfPath(QStringLiteral("product/addReview"), parameters, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::reviews(const QString &key, const QString &id,
                                                                       const QString &offset, qint32 size,
                                                                       CompletionBlock completion)
{
    QVariantMap parameters;
    NSMutableDictionaryUtility::safeSetObject(parameters, id, key);
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("product/reviews"), parameters, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getReviewsOfProduct(const QString &productId,
                                                                                   const QString &offset, qint32 size,
                                                                                   CompletionBlock completion)
{
    return reviews(productIdKey, productId, offset, size, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getReviewsOfOrder(const QString &orderId,
                                                                                 const QString &offset, qint32 size,
                                                                                 CompletionBlock completion)
{
    return reviews(QStringLiteral("orderId"), orderId, offset, size, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::removeReview(const QString &reviewId,
                                                                            const QString &productId,
                                                                            CompletionBlock completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{productIdKey, productId},
                                                                 {QStringLiteral("reviewId"), reviewId}});
    return client().GETOperationOfPathSentOnce(QStringLiteral("product/removeReview"), parameters, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::requestNoticeWithProduct(const QString &productId,
                                                                                        qint32 action,
                                                                                        CompletionBlock completion)
{
    if (productId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{productIdKey, productId}};
    NSMutableDictionaryUtility::setIntStr(parameters, action, QStringLiteral("action"));
    return client().GETOperationOfPathSentOnce(QStringLiteral("product/requestNotice"), parameters, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::receiveNoticeWithProduct(const QString &productId,
                                                                                        CompletionBlock completion)
{
    if (productId.isNull())
        return refuseMissingArgument(std::move(completion));
    return getWithProductId(QStringLiteral("product/receiveNotice"), productId, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getProductShareInfo(const QString &productId,
                                                                                   CompletionBlock completion)
{
    return getWithProductId(QStringLiteral("product/getShareInfo"), productId, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getProductShareStat(const QString &productId,
                                                                                   CompletionBlock completion)
{
    return getWithProductId(QStringLiteral("product/getShareStat"), productId, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getWithProductId(const QString &path,
                                                                                const QString &productId,
                                                                                CompletionBlock completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{productIdKey, productId}});
    return client().GETOperationOfPath(path, parameters, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getProductDiscount(const QString &productId,
                                                                                  const QString &code, qint32 amount,
                                                                                  CompletionBlock completion)
{
    QVariantMap parameters{{QStringLiteral("type"), QStringLiteral("1")}};
    NSMutableDictionaryUtility::safeSetObject(parameters, productId, productIdKey);
    NSMutableDictionaryUtility::safeSetObject(parameters, code, QStringLiteral("code"));
    NSMutableDictionaryUtility::setIntStr(parameters, amount, QStringLiteral("amount"));
    return client().GETOperationOfPath(QStringLiteral("product/getDiscount"), parameters, std::move(completion));
}

JurvanSDLibraryProducts::OperationPtr JurvanSDLibraryProducts::getCommitmentInfo(const QString &commitment,
                                                                                 CompletionBlock completion)
{
    if (commitment.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(QStringLiteral("product/getCommitmentInfo"),
                                       {{QStringLiteral("commitment"), commitment}}, std::move(completion));
}
