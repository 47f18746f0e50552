#pragma once

#include "Platform/UI/View.h"

class JurvanSeparator;

// A view with a hairline along its top edge and another along its bottom edge, both shown.
class JurvanSeparatorView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHairline = 0.5;

    explicit JurvanSeparatorView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanSeparator *topSeparator() const { return m_topSeparator; }
    JurvanSeparator *bottomSeparator() const { return m_bottomSeparator; }

protected:
    void layoutSubviews() override;

private:
    JurvanSeparator *m_topSeparator;
    JurvanSeparator *m_bottomSeparator;
};
