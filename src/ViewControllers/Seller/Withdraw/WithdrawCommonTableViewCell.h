#pragma once

#include "ViewControllers/Seller/Withdraw/WithdrawRowTableViewCell.h"

// A 34-point row: a title (system 15, skin "a") at x 9 and a value (system 17, skin "a") on the
// right, both centred in height; the value ends 33 points short of the right edge unless the
// row has an accessory.
class WithdrawCommonTableViewCell : public WithdrawRowTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("WithdrawCommonTableViewCell");
    static constexpr qreal kHeight = 34;
    static constexpr qreal kValueRightGap = 33;

    WithdrawCommonTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }

protected:
    void layoutSubviews() override;
};
