#pragma once

#include "ViewControllers/Shared/ProductParts/BuyerProductReviewsRules.h"

#include <QString>

#include <memory>

class ProductReview;

// The reviews of one order matched to its products, without a screen. The pages themselves are
// kept by BuyerProductReviewsRules (only a "code" 0 reply is a page, ProductReviewsReply; a missing "next" ends the
// paging). A product's review is the last one in reply order whose product id is the product's,
// compared as exact text. Until a first page has arrived the state of a product is unknown: no
// text and no button, so that a failed fetch never reads as "未评价" and invites a second review.
class OrderReviewListRules
{
public:
    using ReviewPtr = std::shared_ptr<ProductReview>;
    using Reviews = BuyerProductReviewsRules::Reviews;

    enum class Action { None, RequestReview, CheckReview };

    static constexpr qint32 kDeletedStatus = -1;
    static inline const QString NotReviewedText = QStringLiteral("未评价");
    static inline const QString DeletedText = QStringLiteral("评价已删除");
    static inline const QString ReviewedText = QStringLiteral("已评价");

    // The last review of the product among those given; null when none is.
    static ReviewPtr reviewOfProduct(const Reviews &reviews, const QString &productId);
    // Whether the footer goes in when a row of this section shows: any row of the last section,
    // since the last row itself may take no room (a product without a review) and never show.
    static bool offersFooterAt(int section, int sectionCount);

    bool hasFetchedProductReviews() const { return m_fetched; }
    const Reviews &reviews() const { return m_pages.reviews(); }
    const CursorPaging &paging() const { return m_pages.paging(); }
    QString nextOffset() const { return m_pages.nextOffset(); }

    ReviewPtr productReviewOf(const QString &productId) const;
    // Null until a first page has arrived.
    QString statusMessageOf(const QString &productId) const;
    Action actionOf(const QString &productId) const;

    // Each answers whether there was a page.
    bool firstPageAnswered(const std::optional<ProductReviewsReply::Page> &page);
    bool nextPageAnswered(const std::optional<ProductReviewsReply::Page> &page);

private:
    BuyerProductReviewsRules m_pages;
    bool m_fetched = false;
};
