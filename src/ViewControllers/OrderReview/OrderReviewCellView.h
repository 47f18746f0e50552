#pragma once

#include "Core/Model/Money.h"
#include "UICommon/Cells/JurvanCellView.h"

#include <QRectF>

class ProductInfo;

// One product of an order in the review screens: the 50-point picture, the name, the review
// state at the top right (never wider than half the text area; the name stops 10 points before
// it) and the price with the quantity at the bottom. It always measures the screen's width
// and 80 points.
class OrderReviewCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal kImageSide = 50;
    static constexpr qreal kNameToStateGap = 10;

    explicit OrderReviewCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    RLBAttributedLabel *priceCountLabel() const { return m_priceCountLabel; }
    // The content right of the picture column, as of the last layout.
    QRectF textsContentRect() const { return m_textsContentRect; }

    void setImage(const JurvanImageSource &image);
    // "12.00元 x2".
    void setPrice(const Money &price, qint32 amount);
    // The line's picture, name and unit price with the quantity ordered.
    void setProductInfo(const ProductInfo &productInfo, qint32 amount);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
    // The label's natural size, rounded up, no wider than the width.
    static QSizeF fittedSize(const RLBAttributedLabel *label, qreal maxWidth);

private:
    RLBAttributedLabel *m_priceCountLabel;
    QRectF m_textsContentRect;
};
