#include "ViewControllers/Shared/ProductParts/BuyerProductReviewsRules.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"

bool BuyerProductReviewsRules::opensReviewerHome(const QString &userId, const JurvanUser *reader)
{
    return !userId.isEmpty() && !(reader && reader->userId == userId);
}

BuyerProductReviewsRules::ReviewPtr BuyerProductReviewsRules::reviewAt(int row) const
{
    return row >= 0 && row < m_reviews.size() ? m_reviews.at(row) : nullptr;
}

QString BuyerProductReviewsRules::nextOffset() const
{
    return m_paging.isNoMore() ? QString() : m_paging.next();
}

bool BuyerProductReviewsRules::firstPageAnswered(const std::optional<ProductReviewsReply::Page> &page)
{
    if (!page)
        return false;
    m_reviews = page->records;
    m_paging.reopen();
    m_paging.takeCursor(page->next);
    return true;
}

bool BuyerProductReviewsRules::nextPageAnswered(const std::optional<ProductReviewsReply::Page> &page)
{
    if (!page)
        return false;
    m_reviews.append(page->records);
    m_paging.takeCursor(page->next);
    return true;
}
