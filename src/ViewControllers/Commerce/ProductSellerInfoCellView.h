#pragma once

#include "UICommon/Cells/JurvanCellView.h"
#include "UIUtils/Text/AttributedText.h"

class SellerInfoCellView;

// The product page's seller block: a "商家信息" header with a disclosure arrow over the shop
// owner's line. The block as a whole is the page's tap target (to the shop), so neither the
// owner's avatar nor the arrow takes touches of its own.
class ProductSellerInfoCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static constexpr qreal HeaderGap = 8;

    explicit ProductSellerInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanCellView *accessoryCellView() const { return m_accessoryCellView; }
    SellerInfoCellView *sellerInfoCellView() const { return m_sellerInfoCellView; }

    void setImage(const JurvanImageSource &image);
    void setName(const QString &name);
    void setSoldRateAttributedString(const AttributedText &text);
    void setNeedsLayout();

    // Header and owner's line for the width less the insets, the gap between them, the insets.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    JurvanCellView *m_accessoryCellView;
    SellerInfoCellView *m_sellerInfoCellView;
};
