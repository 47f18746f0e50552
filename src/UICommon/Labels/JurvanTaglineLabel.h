#pragma once

#include "Platform/UI/Controls/Label.h"

class JurvanSeparator;

// A one-line caption centred between two thin lines, as a section divider; it always measures
// the screen's width and 40 points. The caption stays centred on one line whatever is asked.
class JurvanTaglineLabel : public pf::Label
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 40;

    explicit JurvanTaglineLabel(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The colour of both lines; reads the left one's.
    QColor taglineBackgroundColor() const;
    void setTaglineBackgroundColor(const QColor &color);
    JurvanSeparator *separatorLeft() const { return m_separatorLeft; }
    JurvanSeparator *separatorRight() const { return m_separatorRight; }

    // Relay the lines after the caption changes.
    void setText(const QString &text);
    // Ignored: always centred, always one line.
    void setTextAlignment(pf::TextAlignment alignment);
    void setNumberOfLines(int lines);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    JurvanSeparator *m_separatorLeft;
    JurvanSeparator *m_separatorRight;
};
