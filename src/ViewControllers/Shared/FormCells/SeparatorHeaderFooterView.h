#pragma once

#include "UICommon/Headers/JurvanHeaderFooterView.h"

class JurvanSeparator;

// The caption band with a hairline at its top (hidden at first) and one at its bottom (shown).
class SeparatorHeaderFooterView : public JurvanHeaderFooterView
{
    Q_OBJECT

public:
    static constexpr qreal kSeparatorHeight = 0.5;

    explicit SeparatorHeaderFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanSeparator *topSeparator() const { return m_topSeparator; }
    JurvanSeparator *bottomSeparator() const { return m_bottomSeparator; }

protected:
    void layoutSubviews() override;

private:
    JurvanSeparator *m_topSeparator;
    JurvanSeparator *m_bottomSeparator;
};
