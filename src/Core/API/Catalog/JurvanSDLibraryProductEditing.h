#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/Money.h"

#include <QString>

// The seller's product calls: creating and updating products of the three types (retail,
// flash sale, group buy), removing, pinning, taking off sale, the product columns and the
// recommendation. The management screens' product lists are with the other list calls
// (JurvanSDLibraryProductLists).
//
// Product ids may hold several ids joined with "," (the batch actions of the management list).
// Prices are exact amounts sent with two decimals; a stock below 0 means that no stock is set.
class JurvanSDLibraryProductEditing : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryProductEditing() = delete;

    static OperationPtr createProductWithName(const QString &name, const QString &desc, const QString &imageId,
                                              Money price, qint32 reserve, const QString &shopId,
                                              CompletionBlock completion);
    static OperationPtr updateProductId(const QString &productId, const QString &name, const QString &desc,
                                        const QString &imageId, Money price, qint32 reserve,
                                        CompletionBlock completion);
    // Limit and total units are sent only above 0.
    static OperationPtr createFlashSaleProductWithName(const QString &name, const QString &desc,
                                                       const QString &imageId, Money price, qint32 stock,
                                                       const QString &shopId, Money groupPrice, qint32 groupLimit,
                                                       const QString &groupStart, const QString &groupClose,
                                                       qint32 groupMaxAmount, CompletionBlock completion);
    static OperationPtr updateFlashSaleProduct(const QString &productId, const QString &name, const QString &desc,
                                               const QString &imageId, Money price, qint32 stock, Money groupPrice,
                                               qint32 groupLimit, const QString &groupStart,
                                               const QString &groupClose, qint32 groupMaxAmount,
                                               CompletionBlock completion);
    // The original price is sent only above 0; the counts and the delivery days only above 0.
    static OperationPtr createGroupProductWithName(const QString &name, const QString &desc, const QString &imageId,
                                                   Money originPrice, qint32 reserve, const QString &shopId,
                                                   Money groupPrice, qint32 groupMinAmount, qint32 groupLimit,
                                                   const QString &groupStart, const QString &groupClose,
                                                   const QString &groupNotice, qint32 groupMaxAmount,
                                                   qint32 deliveryTime, const QString &deliveryArea,
                                                   bool overrideShop, CompletionBlock completion);
    static OperationPtr updateGroupProduct(const QString &productId, const QString &name, const QString &desc,
                                           const QString &imageId, Money originPrice, qint32 reserve,
                                           Money groupPrice, qint32 groupMinAmount, qint32 groupLimit,
                                           const QString &groupStart, const QString &groupClose,
                                           const QString &groupNotice, qint32 groupMaxAmount, qint32 deliveryTime,
                                           const QString &deliveryArea, bool overrideShop,
                                           CompletionBlock completion);

    // The product id is required by these five.
    static OperationPtr removeProduct(const QString &productId, CompletionBlock completion);
    static OperationPtr pinProduct(const QString &productId, CompletionBlock completion);
    static OperationPtr unpinProduct(const QString &productId, CompletionBlock completion);
    static OperationPtr setProductOnline(const QString &productId, CompletionBlock completion);
    static OperationPtr setProductOffline(const QString &productId, CompletionBlock completion);

    static OperationPtr listClipsOfProduct(const QString &productId, bool withProductClips,
                                           CompletionBlock completion);
    static OperationPtr getProductClipsWithCompletionBlock(CompletionBlock completion);
    // Column ids joined as the column picker joins them (",").
    static OperationPtr setClipsOfProducts(const QString &productIds, const QString &clipIds,
                                           CompletionBlock completion);
    static OperationPtr recomendProduct(const QString &productId, const QString &text, CompletionBlock completion);

private:
    static OperationPtr sendProduct(const QVariantMap &parameters, CompletionBlock completion);
    // GET with the required product id added to the parameters.
    static OperationPtr productAction(const QString &path, const QString &productId, QVariantMap parameters,
                                      CompletionBlock completion);
};
