#include "ViewControllers/Coupon/CouponClaimersRules.h"

#include "Core/Model/CouponStatus.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanCoupon.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

std::optional<CouponClaimersRules::Page> CouponClaimersRules::readPage(const QJsonValue &reply)
{
    if (!JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
        return std::nullopt;
    const auto items = JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("items")]);
    if (!items)
        return std::nullopt;
    Page page;
    for (const QJsonValue &item : *items) {
        if (auto coupon = JurvanCoupon::fromDictionary(item))
            page.rows.append(coupon);
    }
    page.next = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("next")]);
    page.ended = CursorPaging::endsAtNegativeOrNone(page.next);
    page.total = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("total")]).toInt();
    return page;
}

quint64 CouponClaimersRules::pickedCount(qint32 total, qsizetype loadedRows)
{
    return quint64(std::max<qint64>(total, loadedRows));
}

quint64 CouponClaimersRules::usedCount(const QList<std::shared_ptr<JurvanCoupon>> &rows)
{
    return quint64(std::count_if(rows.cbegin(), rows.cend(), [](const std::shared_ptr<JurvanCoupon> &row) {
        return CouponStatus(row->status) == CouponStatus::Used;
    }));
}
