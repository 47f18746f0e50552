#pragma once

#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/View.h"

#include <memory>

namespace pf {

// A read-only text: one font and colour, aligned, on one or more lines, cut with an ellipsis or
// shrunk to fit. Measuring and drawing share the same laid-out lines, so a label sized to fit
// draws exactly what was measured, and a text is laid out once, not on every paint. The text
// is centred vertically in its rectangle. Touches pass through unless switched on.
class Label : public View
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QRectF &frame, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // The label's own font (the widget font is not used), system font 17 by default.
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(TextAlignment alignment);
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);
    // 0: as many lines as the text and the height allow.
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSize; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    qreal minimumScaleFactor() const { return m_minimumScaleFactor; }
    void setMinimumScaleFactor(qreal factor);
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(const QColor &color);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);
    QSizeF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(const QSizeF &offset);

    // One line: the text's full width, whatever the given width. More lines: wrapped at the
    // given width (unbounded when 0), limited to the line count; the given height is not used.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // The lines drawing shows in the current bounds (after any shrinking).
    std::shared_ptr<const TextLayout> displayedLayout() const;

protected:
    // The rectangle the text takes within the bounds for that many lines (0: any).
    virtual QRectF textRectForBounds(const QRectF &bounds, int numberOfLines) const;
    // Draws the text centred vertically in the rectangle.
    virtual void drawTextInRect(QPainter &painter, const QRectF &rect);
    void draw(QPainter &painter) override;

private:
    void init();
    void textDidChange();
    // Lines for the rectangle: the label's line count, further limited by the height.
    std::shared_ptr<const TextLayout> layoutForRect(const QRectF &rect) const;
    std::shared_ptr<const TextLayout> layout(const TextLayout::Options &options, qreal width) const;
    std::shared_ptr<const TextLayout> shrunkLayout(TextLayout::Options options, qreal width) const;
    TextLayout::Options options(int maxLines) const;

    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::black;
    TextAlignment m_alignment = TextAlignment::Left;
    LineBreakMode m_lineBreakMode = LineBreakMode::TruncateTail;
    int m_numberOfLines = 1;
    bool m_adjustsFontSize = false;
    qreal m_minimumScaleFactor = 0;
    QColor m_highlightedTextColor;
    bool m_highlighted = false;
    QColor m_shadowColor;
    QSizeF m_shadowOffset{0, -1};
    // The last layouts measured and drawn; most labels need one, measured then drawn.
    mutable std::shared_ptr<const TextLayout> m_layouts[2];
    struct Shrunk
    {
        qreal width = 0;
        int maxLines = 0;
        std::shared_ptr<const TextLayout> layout;
    };
    mutable Shrunk m_shrunk;
};

} // namespace pf
