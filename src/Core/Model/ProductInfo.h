#pragma once

#include <memory>

#include <QJsonValue>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class JurvanShop;

// One ordered product line of an order: what the order screens show and open.
class ProductInfo
{
public:
    QString productId;
    QStringList images; // image ids; none when the server sent none
    QString name;
    QString price; // unit price, shown as sent
    QString total; // line total, shown as sent
    qint32 num = 0;
    qint32 type = 0; // the product type: 0 retail, 1 flash sale, 2 group buy
    QJsonValue discountInfo; // the server's description of the discount, untested

    static std::shared_ptr<ProductInfo> fromDictionary(const QJsonValue &value);

    // The first image id; nil when there is none.
    QString image() const { return images.isEmpty() ? QString() : images.first(); }
    // The page of the line's product, given the shop; nullptr when its type has none.
    std::unique_ptr<QObject> productControllerWithShop(const std::shared_ptr<JurvanShop> &shop) const;
};

// Screens hand an order's product line to one another in properties.
Q_DECLARE_METATYPE(std::shared_ptr<ProductInfo>)
