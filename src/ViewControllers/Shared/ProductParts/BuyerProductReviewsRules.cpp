/*
 * Decides whether a reviewer's home page opens and hands page answers to the review list,
 * returning its result.
 */
#include "ViewControllers/Shared/ProductParts/BuyerProductReviewsRules.h"

#include "Core/Model/JurvanUser.h"

bool BuyerProductReviewsRules::opensReviewerHome(const QString &userId, const JurvanUser *reader)
{
    // Without a reader, any non-empty id opens; a reader's own id does not.
    return !userId.isEmpty() && !(reader && reader->userId == userId);
}

bool BuyerProductReviewsRules::firstPageAnswered(const std::optional<ProductReviewsReply::Page> &page)
{
    return m_list.firstPageAnswered(page);
}

bool BuyerProductReviewsRules::nextPageAnswered(const std::optional<ProductReviewsReply::Page> &page)
{
    return m_list.nextPageAnswered(page);
}
