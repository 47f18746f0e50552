#pragma once

#include "UICommon/Cells/UserInfoCellView.h"

// The existing account's line: a 60-point avatar centred over its name, between two hairlines;
// 101 points high on the screen's width.
class UserBindedUserInfoCellView : public UserInfoCellView
{
    Q_OBJECT

public:
    static constexpr qreal kAvatarSide = 60;

    explicit UserBindedUserInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
};
