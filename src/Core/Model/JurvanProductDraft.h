#pragma once

#include "Core/Model/RenderableFlashSaleProduct.h"
#include "Core/Model/RenderableGroupProduct.h"
#include "Platform/Foundation/Coding.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanProduct;

// A product as a seller filled it in on an editor, before the server has it: what the editor
// hands to the buyer's product page as a preview and to the product's upload task. It answers
// the product pages as a retail product, a flash sale or a group buy by its type, showing
// nothing sold and a sale not started. It checks nothing: the editors do.
class JurvanProductDraft : public virtual RenderableFlashSaleProduct, public virtual RenderableGroupProduct
{
public:
    static constexpr qint32 RetailType = 0;
    static constexpr qint32 FlashSaleType = 1;
    static constexpr qint32 GroupBuyType = 2;

    QString shopId;
    std::shared_ptr<JurvanProduct> originProduct; // the product being edited; nil for a new one
    // In display order: JurvanDraftImage for a picture picked here, JurvanImage for one already
    // on the server. Shared with the editor, so an id an upload gives stays with the picture.
    QList<pf::CodingPtr> productImages;
    QString name;
    QString desc;
    Money price; // the regular price; a retail product's only one
    qint32 reserve = 0; // below 0: no stock set
    qint32 type = RetailType;
    Money groupPrice; // the sale price of a flash sale or a group buy
    qint32 groupAmount = 0; // group size; 0: not set
    qint32 groupLimit = 0; // per buyer; 0: no limit
    QString groupStartDate; // "yyyy-MM-dd HH:mm:ss" for a flash sale, "yyyy-MM-dd" for a group buy
    QString groupEndDate;
    qint32 groupMaxAmount = 0; // units at the sale price; 0: not set
    qint32 deliveryTime = 0; // days; 0: not given
    QString deliveryArea;
    bool overrideShop = false; // the delivery area becomes the shop's default too

    QString renderName() const override { return name; }
    // The ids the pictures have so far; a picture not yet uploaded has none.
    QStringList renderImages() const override;
    // Every picture, uploaded or not, so that a preview shows what the seller picked.
    QList<pf::CodingPtr> renderPictures() const override { return productImages; }
    QString renderDesc() const override { return desc; }
    Money renderPrice() const override { return type == RetailType ? price : groupPrice; }
    Money renderRegularPrice() const override { return type == RetailType ? Money() : price; }
    qint32 renderReviewCount() const override { return 0; }
    qint32 renderCommentCount() const override { return 0; }
    qint32 renderTotal() const override { return 0; }
    qint32 renderFinishTotal() const override { return 0; }
    float renderRate() const override { return 0.0f; }
    std::shared_ptr<ProductRecommendInfo> renderRecommendInfo() const override { return nullptr; }
    QList<std::shared_ptr<ProductReview>> renderReviews() const override { return {}; }
    QList<std::shared_ptr<ProductComment>> renderComments() const override { return {}; }
    QList<std::shared_ptr<JurvanProduct>> renderRelatedProducts() const override { return {}; }
    std::shared_ptr<SimpleShop> renderSimpleShop() const override { return nullptr; }
    qint32 renderDistance() const override { return 0; }
    qint32 renderStock() const override { return reserve; }
    // Not on the server yet: no id to link to, whatever the editor set.
    QString renderProductId() const override { return QStringLiteral(""); }
    QString renderShopId() const override { return QStringLiteral(""); }
    qint32 renderType() const override { return type; }
    bool renderOnline() const override { return true; }
    QStringList renderCommitments() const override { return {}; }
    QString renderJoinedCommitments() const override { return {}; }
    bool isGroupProduct() const override { return type == GroupBuyType; }

    qint32 renderGroupMaxAmount() const override { return 0; }
    qint32 renderGroupLimit() const override { return groupLimit; }
    qint32 renderGroupSellAmount() const override { return 0; }
    qint32 renderGroupUnpayAmount() const override { return 0; }
    qint32 renderGroupWantAmount() const override { return 0; }
    void setRenderGroupWantAmount(qint32) override {}
    qint32 renderGroupRemainSeconds() const override { return 0; }
    qint32 renderGroupRemainEndSeconds() const override { return 0; }
    qint32 renderGroupStatus() const override { return 1; }
    bool renderGroupNoticeRequested() const override { return false; }
    void setRenderGroupNoticeRequested(bool) override {}
    // Nil when the text is missing or not in the type's form.
    QDateTime renderGroupStartDate() const override { return saleDate(groupStartDate); }
    QDateTime renderGroupEndDate() const override { return saleDate(groupEndDate); }
    LabelValuePair renderGroupStartDatePair() const override;
    LabelValuePair renderGroupEndDatePair() const override;
    // A draft's sale has not started and counts down from nothing.
    double properRemainSecondsOfGroupStatus() const override { return renderGroupRemainSeconds(); }
    bool isGroupProductSoldOut() const override { return false; }

    qint32 renderGroupAmount() const override { return groupAmount; }
    QString renderGroupNotice() const override { return QStringLiteral(""); }
    bool renderShareDiscount() const override { return false; }
    QString renderShareFlowImageId() const override { return {}; }
    QSizeF renderShareFlowImageSize() const override { return QSizeF(0, 0); }
    QString renderShareFlowURL() const override { return {}; }
    LabelValuePair renderGroupAmountPair() const override;
    LabelValuePair renderGroupNoticePair() const override;

private:
    QDateTime saleDate(const QString &text) const;
};
