/*
 * Derives a product's status text and button from the reviews fetched so far. Page replies go in
 * through firstPageAnswered() and nextPageAnswered(), and the lookups search the collected list
 * anew at each call.
 */
#include "ViewControllers/OrderReview/OrderReviewListRules.h"

#include "Core/Model/ProductReview.h"

OrderReviewListRules::ReviewPtr OrderReviewListRules::reviewOfProduct(const Reviews &reviews, const QString &productId)
{
    // Walks from the end, so the first match is the latest entry; null entries are skipped.
    for (auto it = reviews.crbegin(); it != reviews.crend(); ++it) {
        if (*it && (*it)->productId == productId)
            return *it;
    }
    return nullptr;
}

bool OrderReviewListRules::offersFooterAt(int section, int sectionCount)
{
    // Without the count check, section -1 of an empty list would match.
    return sectionCount > 0 && section == sectionCount - 1;
}

OrderReviewListRules::ReviewPtr OrderReviewListRules::productReviewOf(const QString &productId) const
{
    return reviewOfProduct(m_pages.reviews(), productId);
}

QString OrderReviewListRules::statusMessageOf(const QString &productId) const
{
    if (!m_fetched)
        return QString();
    const ReviewPtr review = productReviewOf(productId);
    if (!review)
        return NotReviewedText;
    return review->status == kDeletedStatus ? DeletedText : ReviewedText;
}

OrderReviewListRules::Action OrderReviewListRules::actionOf(const QString &productId) const
{
    if (!m_fetched)
        return Action::None;
    // A deleted review still counts as one, so its product offers CheckReview, not a second
    // request.
    return productReviewOf(productId) ? Action::CheckReview : Action::RequestReview;
}

bool OrderReviewListRules::firstPageAnswered(const std::optional<ProductReviewsReply::Page> &page)
{
    const bool usable = m_pages.firstPageAnswered(page);
    // Once true it stays true: a later first page that fails does not hide states already known.
    m_fetched = m_fetched || usable;
    return usable;
}

bool OrderReviewListRules::nextPageAnswered(const std::optional<ProductReviewsReply::Page> &page)
{
    return m_pages.nextPageAnswered(page);
}
