#pragma once

#include <memory>

#include <QJsonValue>
#include <QObject>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Core/Model/Money.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/RenderableProduct.h"
#include "Platform/Foundation/Coding.h"

class JurvanShop;
class ProductComment;
class ProductRecommendInfo;
class ProductReview;
class SimpleShop;

// A product a shop sells. Its type picks the record class and the page that shows it:
// 0 retail (this class), 1 flash sale, 2 group buy.
class JurvanProduct : public pf::Coding,
                      public virtual RenderableProduct,
                      public std::enable_shared_from_this<JurvanProduct>
{
public:
    QString productId;
    QString name;
    QString desc;
    QStringList imageIds;
    Money price;
    Money regularPrice;
    qint32 stock = 0;
    qint32 pin = 0;
    qint32 type = 0;
    qint32 distance = 0;
    QString shopId;
    qint32 reviewCount = 0;
    qint32 commentCount = 0;
    float rate = 0.0f;
    qint32 total = 0;
    qint32 finishTotal = 0;
    qint32 status = 0; // bit 0: off sale; bit 1: under review
    bool online = false;
    bool auditing = false;
    QString deliveryArea;
    qint32 deliveryTime = 0;
    QList<std::shared_ptr<ProductReview>> reviews;
    QList<std::shared_ptr<ProductComment>> comments;
    std::shared_ptr<ProductRecommendInfo> recommendInfo;
    QList<std::shared_ptr<JurvanProduct>> relatedProducts;
    std::shared_ptr<SimpleShop> simpleShop;
    bool editable = false;
    bool cliped = false;
    bool shareDiscount = false;
    QStringList commitments;
    QString shareFlowImageId;
    QSizeF shareFlowImageSize;
    QString shareFlowURL;

    // The record of the product's own type; nil for a type without one.
    static std::shared_ptr<JurvanProduct> productWithDictionary(const QJsonValue &value);
    static std::shared_ptr<JurvanProduct> fromDictionary(const QJsonValue &value);

    // Class name of the page that shows products of the type; null for a type without a page.
    static QString productControllerClassOfType(qint32 type);
    // The page of the type for the product id, given the shop; nullptr for a type without a
    // page or a page that is not registered or refuses.
    static std::unique_ptr<QObject> controllerWithProductId(const QString &productId, qint32 type,
                                                            const std::shared_ptr<JurvanShop> &shop);
    // The page of the product's class for the product itself, given the shop; nullptr as above.
    static std::unique_ptr<QObject> controllerWithProduct(const std::shared_ptr<JurvanProduct> &product,
                                                          const std::shared_ptr<JurvanShop> &shop);

    // The page of the product's type for something shown as a product that is no record (a
    // seller's draft, previewed); nullptr as above.
    static std::unique_ptr<QObject> controllerWithRenderableProduct(const std::shared_ptr<RenderableProduct> &product,
                                                                    const std::shared_ptr<JurvanShop> &shop);

    // This product's page (controllerWithProduct); nullptr for a product no shared pointer holds.
    std::unique_ptr<QObject> controllerWithShop(const std::shared_ptr<JurvanShop> &shop) const;

    // Same class, same offer fields, so that a copy handed to the background archiver comes
    // back as what was archived. Nested records are copied, lists shared; the sales total,
    // review state and delivery stay at their defaults.
    virtual std::shared_ptr<JurvanProduct> copy() const;
    // A retail product with this product's base fields, whatever this product's class.
    std::shared_ptr<JurvanProduct> plainCopy() const;

    // Same id, name, description, image ids and price.
    bool operator==(const JurvanProduct &other) const;

    QString renderName() const override { return name; }
    QStringList renderImages() const override { return imageIds; }
    // A server image for each id.
    QList<pf::CodingPtr> renderPictures() const override;
    QString renderDesc() const override { return desc; }
    Money renderPrice() const override { return price; }
    Money renderRegularPrice() const override { return regularPrice; }
    qint32 renderReviewCount() const override { return reviewCount; }
    qint32 renderCommentCount() const override { return commentCount; }
    qint32 renderTotal() const override { return total; }
    qint32 renderFinishTotal() const override { return finishTotal; }
    float renderRate() const override { return rate; }
    std::shared_ptr<ProductRecommendInfo> renderRecommendInfo() const override { return recommendInfo; }
    QList<std::shared_ptr<ProductReview>> renderReviews() const override { return reviews; }
    QList<std::shared_ptr<ProductComment>> renderComments() const override { return comments; }
    QList<std::shared_ptr<JurvanProduct>> renderRelatedProducts() const override { return relatedProducts; }
    std::shared_ptr<SimpleShop> renderSimpleShop() const override { return simpleShop; }
    qint32 renderDistance() const override { return distance; }
    qint32 renderStock() const override { return stock; }
    QString renderProductId() const override { return productId; }
    QString renderShopId() const override { return shopId; }
    // The page follows the record's class, not its type field.
    qint32 renderType() const override { return 0; }
    bool renderOnline() const override { return online; }
    QStringList renderCommitments() const override { return commitments; }
    QString renderJoinedCommitments() const override;
    bool isGroupProduct() const override { return type == 2; }

    QString codingClassName() const override { return QStringLiteral("JurvanProduct"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

protected:
    // Standard guard, then the fields of the class and its bases in order.
    template <class Product>
    static std::shared_ptr<Product> build(const QJsonValue &value);
    virtual void readFields(const RecordReader &reader);
    // Resets what a copy leaves out and gives the copy nested records of its own.
    std::shared_ptr<JurvanProduct> finishCopy(std::shared_ptr<JurvanProduct> copy) const;

private:
    static const ArchiveKeys<JurvanProduct> &archiveKeys();
    void readStat(const RecordReader &reader);
    void readAdmin(const RecordReader &reader);
    void readData(const RecordReader &reader);
};

template <class Product>
std::shared_ptr<Product> JurvanProduct::build(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    auto product = std::make_shared<Product>();
    static_cast<JurvanProduct &>(*product).readFields(RecordReader(*dictionary));
    return product;
}
