#pragma once

#include "ViewControllers/Shared/FormCells/SeparatorHeaderFooterView.h"

// A white caption band (system 14, insets 8/12/8/12) with hairlines above and below and a
// 4-point bar in skin colour "d" along its left edge, which callers may recolour.
class EdgeColorableHeaderFooterView : public SeparatorHeaderFooterView
{
    Q_OBJECT

public:
    static constexpr qreal kIndicatorWidth = 4;

    explicit EdgeColorableHeaderFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::View *colorIndicator() const { return m_colorIndicator; }

protected:
    void layoutSubviews() override;

private:
    pf::View *m_colorIndicator;
};
