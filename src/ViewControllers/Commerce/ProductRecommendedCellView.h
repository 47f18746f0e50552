#pragma once

#include "ViewControllers/Commerce/UserContentContainerCellView.h"

// The product page's recommendation: the recommending user (32-point avatar, name, region)
// over the reason, led by an orange "推荐理由：".
class ProductRecommendedCellView : public UserContentContainerCellView
{
    Q_OBJECT

public:
    explicit ProductRecommendedCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setRegionString(const QString &region);
    // A null reason clears the text; the block then holds the user line only.
    void setContent(const QString &content);
};
