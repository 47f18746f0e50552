#pragma once

#include "UIUtils/Text/AttributedText.h"
#include "UICommon/Cells/UserInfoCellView.h"

// The shop owner's line: a 50-point avatar, the name in bold 14 and under it the sold and
// rating line in 12, the two centred as one block beside the avatar.
class SellerInfoCellView : public UserInfoCellView
{
    Q_OBJECT

public:
    static constexpr qreal LabelGap = 6;

    explicit SellerInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setSoldRateAttributedString(const AttributedText &text);

protected:
    void layoutSubviews() override;
};
