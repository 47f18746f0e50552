#pragma once

#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UIUtils/Text/AttributedText.h"

class RLBAttributedLabel;

// The caption band whose line keeps the colours of its runs (a title with a counter whose count
// turns to the warning colour). Runs without a font take the band's bold 14; the band measures
// and places the attributed label as the plain band does its own label, which stays hidden.
class JurvanAttributedHeaderFooterView : public JurvanHeaderFooterView
{
    Q_OBJECT

public:
    explicit JurvanAttributedHeaderFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    RLBAttributedLabel *attributedTextLabel() const { return m_attributedTextLabel; }
    void setAttributedText(const AttributedText &text);
    // The band's, the hidden label's and the attributed label's background.
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;
    bool hasText() const override;
    QFont measuredFont() const override;

private:
    RLBAttributedLabel *m_attributedTextLabel;
};
