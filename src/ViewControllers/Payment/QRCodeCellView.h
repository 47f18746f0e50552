#pragma once

#include "UICommon/Cells/JurvanCellView.h"

// An order's QR voucher: the code 108 points square at the top, centred, with the order number
// (system 15, skin "a") and a hint (system 12, skin "b") centred below it; an empty label takes
// no room. The placeholder shows until a picture is set.
class QRCodeCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal kImageSide = 108;
    static constexpr qreal kLabelGap = 5;

    explicit QRCodeCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setImage(const JurvanImageSource &image);

    void getImageViewFrame(QRectF *imageFrame, QRectF *textFrame, QRectF *detailFrame,
                           const QRectF &contentRect) const override;
    QSizeF sizeThatFits(const QSizeF &size) const override;
};
