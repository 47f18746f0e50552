#pragma once

#include "Platform/Foundation/Coding.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class JurvanCoupon;

// The coupon editor's rules, without widgets: the name's limit in UTF-16 units, the validity
// period by calendar days, what the editor may upload and whether an edit changed anything.
class CouponFormRules
{
public:
    static constexpr qsizetype kNameLimit = 50;
    static constexpr int kMaxImageCount = 8;
    static constexpr quint64 kInitialCount = 100;
    static constexpr quint64 kMaxCount = 999999;

    static inline const QString InvalidNameAlert = QStringLiteral("请输入有效名字");
    static inline const QString InvalidPeriodAlert = QStringLiteral("有效期输入错误");
    static inline const QString NoImageAlert = QStringLiteral("必须添加至少一张图片");

    CouponFormRules() = delete;

    // Something besides white space, at most the limit.
    static bool isValidName(const QString &name);
    // No limit is always valid; otherwise the last day is not before today and the first day
    // not after the last (a first day in the past is fine).
    static bool isValidPeriod(bool unlimited, const QDateTime &starts, const QDateTime &ends, const QDateTime &now);
    // The first failing check's alert, in the editor's order; nil when the coupon may go.
    static std::optional<QString> firstAlert(const JurvanCoupon &coupon, bool unlimitedPeriod, const QDateTime &now);

    // An edit is sent only when a field the merchant can change differs: name, description,
    // days (both absent or the same instant), count; the flash-sale start is locked.
    static bool changesCoupon(const JurvanCoupon &draft, const JurvanCoupon &original);
    // The pictures differ in number, order or identity.
    static bool changesImages(const QList<pf::CodingPtr> &pictures, const JurvanCoupon &original);
};
