#include "Core/API/Catalog/StreetPageReply.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/RecordReader.h"

std::optional<StreetPageReply> StreetPageReply::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).carriesRecord())
        return std::nullopt;
    StreetPageReply page;
    for (const QJsonValue &entry : reply[QStringLiteral("products")].toArray())
        if (auto product = JurvanProduct::productWithDictionary(entry))
            page.records.append(std::move(product));
    page.next = JurvanPagingCursor::nextOf(reply);
    page.headlines = RecordLists::listWithArray<JurvanHeadline>(reply[QStringLiteral("hl")]).value_or(page.headlines);
    page.columns = RecordLists::listWithArray<SteetColumn>(reply[QStringLiteral("columns")]).value_or(page.columns);
    return page;
}
