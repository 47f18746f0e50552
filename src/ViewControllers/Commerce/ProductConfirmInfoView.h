#pragma once

#include "UICommon/Cells/JurvanCellView.h"

#include <QString>

#include <memory>

class AttributedText;
class RenderableProduct;

namespace pf {
class Label;
} // namespace pf

// The purchase sheet's header: the product's first picture at 75 points, its name on up to two
// lines, its price at the bottom and the stock just above the price.
class ProductConfirmInfoView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal ImageSide = 75;
    static constexpr qreal StockGap = 3;

    explicit ProductConfirmInfoView(const QRectF &frame = {}, QWidget *parent = nullptr);

    const std::shared_ptr<RenderableProduct> &product() const { return m_product; }
    void setProduct(const std::shared_ptr<RenderableProduct> &product);
    pf::Label *stockLabel() const { return m_stockLabel; }

    // The name (empty for nil) with lines 4 points apart.
    static AttributedText attributedTextWithName(const QString &name);

    // The screen's width by the picture and the insets (105).
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void getImageViewFrame(QRectF *imageFrame, QRectF *textFrame, QRectF *detailFrame,
                           const QRectF &contentRect) const override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<RenderableProduct> m_product;
    pf::Label *m_stockLabel;
};
