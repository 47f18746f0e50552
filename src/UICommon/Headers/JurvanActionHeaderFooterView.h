#pragma once

#include "UICommon/Headers/JurvanHeaderFooterView.h"

class JurvanActionLabel;

// The caption band whose text can be tapped: the visible text is a JurvanActionLabel (set its
// text, action identifier and block); the band's own label stays hidden and mirrors the action
// label's text and font, so that measuring and layout follow what is shown.
class JurvanActionHeaderFooterView : public JurvanHeaderFooterView
{
    Q_OBJECT

public:
    explicit JurvanActionHeaderFooterView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanActionLabel *actionTextLabel() const { return m_actionTextLabel; }

    QSizeF sizeThatFits(const QSizeF &size) const override;
    // Also the hidden label's and the action label's background.
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    void mirrorActionLabel() const;

    JurvanActionLabel *m_actionTextLabel;
};
