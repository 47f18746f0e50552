#pragma once

#include "UICommon/Cells/UserInfoCellView.h"

#include <QDateTime>

// A user line with a 31-point avatar, the name at the left of the texts' rectangle (never wider
// than 70 % of it) and the relative time (12, skin "c") right-aligned in the rest.
class TimestampUserInfoCellView : public UserInfoCellView
{
    Q_OBJECT

public:
    static constexpr qreal kAvatarSide = 31;
    static constexpr qreal kNameShare = 0.7;

    explicit TimestampUserInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // An invalid date reads as the first second of 1970.
    void setDate(const QDateTime &date);

protected:
    void layoutSubviews() override;
};
