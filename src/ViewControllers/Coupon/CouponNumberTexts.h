#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QString>

class JurvanCoupon;
class RLBAttributedLabel;

// The lines both coupon number pages show: the number with its copy hint, and the state.
class CouponNumberTexts
{
public:
    static inline const QString NumberLabel = QStringLiteral("电子券码: ");
    static inline const QString CopyHint = QStringLiteral("（点击复制）");
    static inline const QString NoNumber = QStringLiteral("无");
    static inline const QString StateLabel = QStringLiteral("当前状态: ");

    CouponNumberTexts() = delete;

    // "电子券码: " and the number with "（点击复制）", or "无" when there is none.
    static AttributedText attributedTextForCouponNum(const QString &number);
    // A claimed coupon's number is long (its coupon's claim number, then its own id): the line
    // shrinks to the label's width rather than cutting "（点击复制）".
    static void fitNumberLine(RLBAttributedLabel &label);
    // "当前状态: " and the holder's words for the state (none for a state without words).
    static AttributedText attributedTextOfCouponStatus(const JurvanCoupon &coupon, qreal fontSize);
};
