#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <optional>

class ProductReview;

// A page of a product's or an order's reviews ("product/reviews"): only an accepted reply
// ("code" the number 0) is a page. A failed request, another shape or an error envelope is none.
class ProductReviewsReply
{
public:
    using Page = RecordPage<ProductReview>;

    ProductReviewsReply() = delete;

    // The reviews of "items" in order, leaving out elements that are no dictionaries (none when
    // "items" is no list), and the cursor; nothing when the reply is no accepted page.
    static std::optional<Page> pageOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
