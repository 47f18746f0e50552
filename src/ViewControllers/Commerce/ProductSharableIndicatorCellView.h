#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "ViewControllers/Commerce/ProductSharableIndicatorCellViewDelegate.h"

// The share-for-discount offer's line on a group product's page: a text with a disclosure arrow
// and, below it, the offer's picture across the width at its own ratio. A tap anywhere tells the
// delegate.
class ProductSharableIndicatorCellView : public JurvanCellView
{
    Q_OBJECT

public:
    explicit ProductSharableIndicatorCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    ProductSharableIndicatorCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductSharableIndicatorCellViewDelegate *delegate) { m_delegate = delegate; }
    JurvanCellView *indicator() const { return m_indicator; }
    // Width over height of the picture; 1 until set.
    double imageRatio() const { return m_imageRatio; }
    void setImageRatio(double ratio) { m_imageRatio = ratio; }

    void setTitle(const QString &title);
    static QSizeF imageViewSizeWithRatio(double ratio, double constrainedWidth);
    void handleTap();

    // The given width (the application frame's for 0): the line over the picture.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::DelegatePointer<ProductSharableIndicatorCellViewDelegate> m_delegate;
    JurvanCellView *m_indicator;
    double m_imageRatio = 1;
};
