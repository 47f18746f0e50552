#pragma once

#include "ViewControllers/Seller/Withdraw/WithdrawCommonTableViewCell.h"

// The amount rows of the collection settings: a common row 44 points high.
class WithdrawBottomAlignmentTableViewCell : public WithdrawCommonTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("WithdrawBottomAlignmentTableViewCell");
    static constexpr qreal kHeight = 44;

    WithdrawBottomAlignmentTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }
};
