#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "Core/Model/JurvanRenderableEntity.h"
#include "Core/Model/Money.h"

class JurvanProduct;
class ProductComment;
class ProductRecommendInfo;
class ProductReview;
class SimpleShop;

// What a product page reads of a product, so that a seller's product draft can stand in for a
// product record in the page's preview.
class RenderableProduct : public virtual JurvanRenderableEntity
{
public:
    virtual QString renderDesc() const = 0;
    virtual Money renderPrice() const = 0;
    virtual Money renderRegularPrice() const = 0;
    virtual qint32 renderReviewCount() const = 0;
    virtual qint32 renderCommentCount() const = 0;
    virtual qint32 renderTotal() const = 0;
    virtual qint32 renderFinishTotal() const = 0;
    virtual float renderRate() const = 0;
    virtual std::shared_ptr<ProductRecommendInfo> renderRecommendInfo() const = 0;
    virtual QList<std::shared_ptr<ProductReview>> renderReviews() const = 0;
    virtual QList<std::shared_ptr<ProductComment>> renderComments() const = 0;
    virtual QList<std::shared_ptr<JurvanProduct>> renderRelatedProducts() const = 0;
    virtual std::shared_ptr<SimpleShop> renderSimpleShop() const = 0;
    virtual qint32 renderDistance() const = 0;
    virtual qint32 renderStock() const = 0;
    virtual QString renderProductId() const = 0;
    virtual QString renderShopId() const = 0;
    // 0 retail, 1 flash sale, 2 group buy: the kind of page that shows the product.
    virtual qint32 renderType() const = 0;
    virtual bool renderOnline() const = 0;
    virtual QStringList renderCommitments() const = 0;
    // The commitments joined with ";"; nil when there are none.
    virtual QString renderJoinedCommitments() const = 0;
    virtual bool isGroupProduct() const = 0;
};
