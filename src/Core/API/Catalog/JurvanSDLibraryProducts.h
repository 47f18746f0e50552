#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

// The buyer's calls about one product: its page data for each of the three types, reviews of
// an order's products, the reminder before a sale starts, the acknowledgement of a product
// push, and the share-for-discount feature of group buys. Whole numbers are sent as decimal
// text, always; a size only above 0.
class JurvanSDLibraryProducts : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryProducts() = delete;

    // The product id is required; with loadShop the reply also carries the product's shop.
    static OperationPtr getProductInfoWithId(const QString &productId, bool loadShop, CompletionBlock completion);
    static OperationPtr getFlashSaleProductInfoWithId(const QString &productId, bool loadShop,
                                                      CompletionBlock completion);
    static OperationPtr getGroupProductInfoWithId(const QString &productId, bool loadShop,
                                                  CompletionBlock completion);

    // The image ids come as one text, prepared by the caller.
    static OperationPtr reviewProduct(const QString &productId, const QString &orderId, const QString &text,
                                      const QString &imageIds, qint32 rate, CompletionBlock completion);
    static OperationPtr getReviewsOfProduct(const QString &productId, const QString &offset, qint32 size,
                                            CompletionBlock completion);
    static OperationPtr getReviewsOfOrder(const QString &orderId, const QString &offset, qint32 size,
                                          CompletionBlock completion);
    static OperationPtr removeReview(const QString &reviewId, const QString &productId, CompletionBlock completion);

    // The product id is required by both; action 1 asks for a reminder, 0 withdraws it.
    static OperationPtr requestNoticeWithProduct(const QString &productId, qint32 action, CompletionBlock completion);
    static OperationPtr receiveNoticeWithProduct(const QString &productId, CompletionBlock completion);

    static OperationPtr getProductShareInfo(const QString &productId, CompletionBlock completion);
    static OperationPtr getProductShareStat(const QString &productId, CompletionBlock completion);
    // The discount a share code gives for the number of units ordered.
    static OperationPtr getProductDiscount(const QString &productId, const QString &code, qint32 amount,
                                           CompletionBlock completion);
    // The commitments are required (the product's commitments joined with ";").
    static OperationPtr getCommitmentInfo(const QString &commitment, CompletionBlock completion);

private:
    static OperationPtr productInfo(const QString &productId, bool loadShop, const QString &type,
                                    CompletionBlock completion);
    static OperationPtr reviews(const QString &key, const QString &id, const QString &offset, qint32 size,
                                CompletionBlock completion);
    static OperationPtr getWithProductId(const QString &path, const QString &productId, CompletionBlock completion);
};
