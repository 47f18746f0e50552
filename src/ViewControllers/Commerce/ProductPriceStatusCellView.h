#pragma once

#include "Core/Model/Money.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "ViewControllers/Commerce/ProductStatusIndicator.h"

#include <QColor>
#include <QList>

class ProductStatusIndicatorsCellView;

// The price corner of a time-limited product's strip: the price (the list price struck through
// after it when higher) on top, and under it the status pill or, with the pill hidden, the
// amount line, both on the bottom edge.
class ProductPriceStatusCellView : public JurvanCellView
{
    Q_OBJECT

public:
    explicit ProductPriceStatusCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    ProductStatusIndicatorsCellView *statusIndicator() const { return m_statusIndicator; }

    void setPrice(Money price, const QColor &priceColor, Money originPrice, const QColor &originPriceColor);
    void setAmountString(const QString &amount);
    void setAmountHidden(bool hidden);
    void setStatusIndicators(const QList<ProductStatusIndicator> &indicators);
    void setStatusIndicatorsHidden(bool hidden);
    void setNeedsLayout();

    // The price line's height and, when shown, the pill's or the amount line's, with the
    // insets; 0 high without a price.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    // The second line's height for the content width, 0 when neither is shown.
    qreal secondLineHeight(qreal contentWidth) const;

    ProductStatusIndicatorsCellView *m_statusIndicator;
};
