/*
 * Pages through the reviews of an order until a copy turns up, a page cannot be read or the pages
 * run out. Each reply's callback calls lookFrom() again with the page's next cursor as the offset.
 */
#include "Core/API/Uploads/SentReviewLookUp.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/Catalog/ProductReviewsReply.h"
#include "Core/Model/ProductReview.h"

WelmRequestOperation::Ptr SentReviewLookUp::start(const Sent &sent, Done done)
{
    return lookFrom(sent, QString(), std::move(done));
}

WelmRequestOperation::Ptr SentReviewLookUp::lookFrom(const Sent &sent, const QString &offset, Done done)
{
    return JurvanSDLibraryProducts::getReviewsOfOrder(
        sent.orderId, offset, kPageSize,
        [sent, done = std::move(done)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            const auto page = ProductReviewsReply::pageOf(reply, error);
            if (!page)
                return done(UncertainSend::Found::Unknown);
            for (const auto &review : page->records)
                if (isCopy(sent, *review))
                    return done(UncertainSend::Found::Copy);
            // An empty page ends the search even if it names a next one, so cursors without
            // records cannot keep it going.
            if (page->next.isEmpty() || page->next == QStringLiteral("-1") || page->records.isEmpty())
                return done(UncertainSend::Found::None);
            lookFrom(sent, page->next, done);
        });
}

bool SentReviewLookUp::isCopy(const Sent &sent, const ProductReview &review)
{
    // A review without a valid time cannot be placed after the send, so it never counts as a copy.
    return review.productId == sent.productId && review.status == 0 && review.createTime.isValid()
        && review.createTime >= sent.startedAt;
}
