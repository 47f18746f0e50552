#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanCoupon;

// The claimed-users list without widgets: reading a page of "coupon/users" and the two counts
// of the header.
class CouponClaimersRules
{
public:
    static constexpr int kPageSize = 20;

    struct Page
    {
        QList<std::shared_ptr<JurvanCoupon>> rows;
        QString next;
        // The cursor says there is no further page: negative, or none sent.
        bool ended = false;
        qint32 total = 0;
    };

    CouponClaimersRules() = delete;

    // Nil for a refusal (a "code" other than 0) or a reply without an "items" list. Items that
    // are no coupon are skipped.
    static std::optional<Page> readPage(const QJsonValue &reply);
    // The larger of the reported total and the rows loaded.
    static quint64 pickedCount(qint32 total, qsizetype loadedRows);
    // The loaded rows already used; rows not loaded yet are not counted.
    static quint64 usedCount(const QList<std::shared_ptr<JurvanCoupon>> &rows);
};
