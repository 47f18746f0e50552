#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

// Lists of products, for buyers and for the seller's management screens: a shop's products, a
// user's group buys, a commerce column's products and group buys, and the commercial street's
// two lists. A size is sent only above 0; a nil cursor, location or state filter is left out.
class JurvanSDLibraryProductLists : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryProductLists() = delete;

    // The shop page's list; with showDelete, deleted products too.
    static OperationPtr getProductListOfShop(const QString &shopId, bool showDelete, const QString &offset,
                                             qint32 size, CompletionBlock completion);
    // The management list, deleted products included, in the screen's sort order.
    static OperationPtr getProductListOfShop(const QString &shopId, qint32 orderType, bool desc,
                                             const QString &offset, qint32 size, CompletionBlock completion);
    static OperationPtr getEditableGroupProductListOfShop(const QString &shopId, const QString &offset, qint32 size,
                                                          CompletionBlock completion);
    // The group buys a user created.
    static OperationPtr getGroupProductListOfUser(const QString &userId, const QString &offset, qint32 size,
                                                  CompletionBlock completion);

    // A commerce column's list of the kind ("1" products, "2" group buys); the order code is
    // always sent.
    static OperationPtr getProductListWithClipId(const QString &clipId, const QString &type,
                                                 const QString &nextStatus, const QString &offset, qint32 size,
                                                 qint32 orderType, const QString &loc, CompletionBlock completion);
    static OperationPtr getProductListWithClipId(const QString &clipId, const QString &offset, qint32 size,
                                                 qint32 orderType, const QString &loc, CompletionBlock completion);
    static OperationPtr getGroupProductListWithClipId(const QString &clipId, const QString &nextStatus,
                                                      const QString &offset, qint32 size, qint32 orderType,
                                                      const QString &loc, CompletionBlock completion);

    // The commercial street's featured list and its group-buy list.
    static OperationPtr getProductRecommendationWithOffet(const QString &offset, qint32 size,
                                                          CompletionBlock completion);
    static OperationPtr getProductCouponsWithWithOffet(const QString &offset, qint32 size, CompletionBlock completion);

private:
    static OperationPtr productList(QVariantMap parameters, const QString &offset, qint32 size,
                                    CompletionBlock completion);
    static OperationPtr streetList(const QString &type, const QString &offset, qint32 size,
                                   CompletionBlock completion);
};
