/*
 * Declares a view that wraps a single indicator child, whose picture and text are set once at
 * construction.
 */
#pragma once

#include "Platform/UI/View.h"

#include <QString>

class JurvanIndicatorView;

// What the product picture area shows when the product has no pictures.
class ProductDetailIndicatorView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString IndicatorImageName = QStringLiteral("image_indicator_product");
    static inline const QString IndicatorText = QStringLiteral("没有图片哦");

    explicit ProductDetailIndicatorView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanIndicatorView *indicatorView() const { return m_indicatorView; }

protected:
    // Places the child by its own fitting size, so a changed text needs a new layout pass to be
    // centred again.
    void layoutSubviews() override;

private:
    JurvanIndicatorView *m_indicatorView;
};
