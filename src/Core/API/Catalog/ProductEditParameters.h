#pragma once

#include "Core/Model/Money.h"

#include <QString>
#include <QVariantMap>

// The parameters of "order/createProduct", which creates and updates products of the three
// types: "itemId" (the shop) on creation or "productId" on update, the common texts, and the
// type's money and count fields with their rules (stock from 0 up, other counts above 0, prices
// always with two decimals).
class ProductEditParameters
{
public:
    // A new product in the shop, or an existing product.
    struct Target
    {
        QString key;
        QString id;
        static Target creationInShop(const QString &shopId) { return {QStringLiteral("itemId"), shopId}; }
        static Target update(const QString &productId) { return {QStringLiteral("productId"), productId}; }
    };

    struct Texts
    {
        QString name;
        QString desc;
        QString imageId;
    };

    struct Retail
    {
        Money price;
        qint32 stock = -1; // below 0: no stock set
    };

    struct FlashSale
    {
        Money price;
        qint32 stock = -1;
        Money groupPrice;
        qint32 groupLimit = 0;
        QString groupStart;
        QString groupClose;
        qint32 groupMaxAmount = 0;
    };

    struct GroupBuy
    {
        Money originPrice; // sent only above zero
        qint32 stock = -1;
        Money groupPrice;
        qint32 groupMinAmount = 0;
        qint32 groupLimit = 0;
        QString groupStart;
        QString groupClose;
        QString groupNotice;
        qint32 groupMaxAmount = 0;
        qint32 deliveryTime = 0;
        QString deliveryArea;
        bool overrideShop = false;
    };

    ProductEditParameters() = delete;

    static QVariantMap retail(const Target &target, const Texts &texts, const Retail &fields);
    static QVariantMap flashSale(const Target &target, const Texts &texts, const FlashSale &fields);
    static QVariantMap groupBuy(const Target &target, const Texts &texts, const GroupBuy &fields);

private:
    static QVariantMap common(const Target &target, const QString &type, const Texts &texts);
    static void setStock(QVariantMap &parameters, qint32 stock);
    static void setSaleWindow(QVariantMap &parameters, const QString &start, const QString &close);
};
