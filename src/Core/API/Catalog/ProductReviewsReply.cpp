#include "Core/API/Catalog/ProductReviewsReply.h"

#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/ProductReview.h"

std::optional<ProductReviewsReply::Page> ProductReviewsReply::pageOf(const QJsonValue &reply,
                                                                    const std::optional<pf::Error> &error)
{
    return ReplyReading::acceptedPage<ProductReview>(reply, error);
}
