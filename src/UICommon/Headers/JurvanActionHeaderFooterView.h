#pragma once

#include "UICommon/Headers/JurvanHeaderFooterView.h"

class JurvanActionLabel;

// The caption band whose line is an action label: a marked piece of the text can be tapped (the
// agreement and SMS hints of phone binding). Callers set the text, the action text and the
// callback on actionTextLabel(); the band measures and places that label as the plain band
// measures its own label, which stays hidden.
class JurvanActionHeaderFooterView : public JurvanHeaderFooterView
{
    Q_OBJECT

public:
    explicit JurvanActionHeaderFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanActionLabel *actionTextLabel() const { return m_actionTextLabel; }
    // The band's, the hidden label's and the action label's background.
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;
    bool hasText() const override;
    QFont measuredFont() const override;

private:
    JurvanActionLabel *m_actionTextLabel;
};
