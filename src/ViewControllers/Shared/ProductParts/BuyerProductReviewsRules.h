#pragma once

#include "Core/API/Catalog/ProductReviewsReply.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/PagedRecords.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanUser;
class ProductReview;

// The rows and paging of one product's reviews, without a screen. Only what ProductReviewsReply
// reads as a page changes the rows: a failed request, another shape or an error envelope changes
// nothing, and the screen says the reply's failure text. A first page replaces the rows and
// reopens paging, a further page appends; a page without an "items" list holds no reviews. Only a
// "next" that names a further page keeps the list open (CursorPaging): -1 ends it, and so does a
// missing or unreadable one, since a request without an offset would fetch the first page again.
class BuyerProductReviewsRules
{
public:
    using ReviewPtr = std::shared_ptr<ProductReview>;
    using Reviews = QList<ReviewPtr>;

    static constexpr qint32 kPageSize = 20;
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString BusyText = FetchTexts::Busy;

    // A reviewer's home opens for an id that is not empty and is not the reader's own (compared
    // as exact text); a nil reader matches no one.
    static bool opensReviewerHome(const QString &userId, const JurvanUser *reader);

    const Reviews &reviews() const { return m_list.records(); }
    int count() const { return m_list.count(); }
    ReviewPtr reviewAt(int row) const { return m_list.at(row); }
    const CursorPaging &paging() const { return m_list.paging(); }
    // The offset of the next page; null once paging has ended.
    QString nextOffset() const { return m_list.nextOffset(); }

    // Each answers whether there was a page.
    bool firstPageAnswered(const std::optional<ProductReviewsReply::Page> &page);
    bool nextPageAnswered(const std::optional<ProductReviewsReply::Page> &page);

private:
    PagedRecords<ProductReview> m_list;
};
