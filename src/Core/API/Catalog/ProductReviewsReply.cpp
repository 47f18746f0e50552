#include "Core/API/Catalog/ProductReviewsReply.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/ProductReview.h"

#include <QJsonArray>

std::optional<ProductReviewsReply::Page> ProductReviewsReply::pageOf(const QJsonValue &reply,
                                                                    const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).accepted())
        return std::nullopt;
    Page page;
    for (const QJsonValue &element : JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("items")]).value_or(QJsonArray())) {
        if (element.isObject())
            page.records.append(ProductReview::fromDictionary(element));
    }
    page.next = JurvanPagingCursor::nextOf(reply);
    return page;
}
