#pragma once

#include <QString>

class RLBAttributedLabel;

namespace pf {
class Label;
} // namespace pf

// How the used and expired variants of the coupon rows grey a line: skin colour "c", set only
// when the label shows another colour, and for a replaced line its fixed words in place of the
// record's coloured runs.
class CouponGreying
{
public:
    CouponGreying() = delete;

    static void grey(pf::Label *label);
    static void grey(RLBAttributedLabel *label);
    static void greyWithText(RLBAttributedLabel *label, const QString &text);
};
