/*
 * Turns the values of a confirmed order into request fields; each function works on its arguments
 * alone and keeps no state.
 */
#include "ViewControllers/Payment/OrderPlacement.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"

QVariantMap OrderPlacement::orderInfo(const QString &phone, const QString &addr, const QString &memo,
                                      bool sellerDelivery)
{
    QVariantMap info = JurvanShop::orderInfoWithPhone(phone, addr, memo);
    // Inserts the chosen way's key alone; the other is left out rather than sent with a "no"
    // value.
    info.insert(sellerDelivery ? QStringLiteral("toHome") : QStringLiteral("self"), QStringLiteral("1"));
    return info;
}

QJsonObject OrderPlacement::productTypes(const QList<std::shared_ptr<JurvanProduct>> &products)
{
    QJsonObject types;
    // Null entries are skipped; if two products share an id, the later one's type stays, as insert
    // replaces.
    for (const auto &product : products)
        if (product)
            types.insert(product->productId, product->type);
    return types;
}

QStringList OrderPlacement::codes(const QString &discountCode)
{
    return discountCode.isEmpty() ? QStringList() : QStringList{discountCode};
}
