#pragma once

#include "UICommon/Cells/UserInfoCellView.h"

// The recommending user's line: a 32-point avatar with the name (bold 14) at its top and the
// region (12) at its bottom, one line each.
class ProductRecommendedUserInfoCellView : public UserInfoCellView
{
    Q_OBJECT

public:
    explicit ProductRecommendedUserInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setRegionString(const QString &region);

protected:
    void layoutSubviews() override;
};
