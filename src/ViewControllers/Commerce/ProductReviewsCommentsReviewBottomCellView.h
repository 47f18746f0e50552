#pragma once

#include "UICommon/Cells/JurvanCellView.h"

// The reviews tab's last row: "查看全部N条评论" in 12 points at the right, before the disclosure
// mark. The list makes the whole row tappable.
class ProductReviewsCommentsReviewBottomCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal kVerticalInset = 13;
    static constexpr qreal kFontSize = 12;

    explicit ProductReviewsCommentsReviewBottomCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setCount(quint64 count);

protected:
    void layoutSubviews() override;
};
