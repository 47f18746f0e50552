#pragma once

#include "ViewControllers/Seller/Withdraw/WithdrawRowTableViewCell.h"

// A 58-point row with a title (system 17, skin "a") at (9, 8) and a note below it (system 12,
// skin "b") whose bottom sits 9 points above the row's.
class WithdrawSubtitleTableViewCell : public WithdrawRowTableViewCell
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("WithdrawSubtitleTableViewCell");
    static constexpr qreal kHeight = 58;

    WithdrawSubtitleTableViewCell(qint64 style, const QString &reuseIdentifier);

    static qreal height() { return kHeight; }

protected:
    void layoutSubviews() override;
};
