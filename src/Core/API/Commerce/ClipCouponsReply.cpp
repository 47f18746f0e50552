#include "Core/API/Commerce/ClipCouponsReply.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/RecordReader.h"

#include <QJsonObject>

namespace {

template <class T>
QList<std::shared_ptr<T>> clipRecordsOf(const QJsonValue &list)
{
    return RecordLists::listWithArray<T>(list).value_or(QList<std::shared_ptr<T>>());
}

} // namespace

std::optional<ClipCouponsReply::Page> ClipCouponsReply::pageOf(const QJsonValue &reply,
                                                              const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject() || reply.toObject().isEmpty() || JurvanServiceRefusal::isRefusal(reply))
        return std::nullopt;
    Page page{clipRecordsOf<JurvanCoupon>(reply[QStringLiteral("items")]),
              clipRecordsOf<JurvanShop>(reply[QStringLiteral("shops")]),
              clipRecordsOf<JurvanHeadline>(reply[QStringLiteral("headlines")]), JurvanPagingCursor::nextOf(reply)};
    page.shops.removeIf([](const std::shared_ptr<JurvanShop> &shop) { return shop->formId.isEmpty(); });
    return page;
}
