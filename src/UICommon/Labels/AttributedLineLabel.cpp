#include "UICommon/Labels/AttributedLineLabel.h"

#include "Platform/UI/Controls/Font.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

AttributedLineLabel::AttributedLineLabel(QWidget *parent) : pf::View(parent), m_font(pf::Font::system(17))
{
    setUserInteractionEnabled(false);
}

void AttributedLineLabel::setAttributedText(const AttributedText &text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void AttributedLineLabel::setFont(const QFont &font)
{
    m_font = font;
    layOut();
}

void AttributedLineLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    layOut();
}

void AttributedLineLabel::setTextAlignment(pf::TextAlignment alignment)
{
    m_alignment = alignment;
    update();
}

void AttributedLineLabel::layOut()
{
    m_runs.clear();
    m_width = m_ascent = m_descent = 0;
    for (const AttributedText::Run &run : m_text.runs()) {
        const QVariant font = run.attributes.value(AttributedText::FontAttribute);
        const QVariant color = run.attributes.value(AttributedText::ForegroundColorAttribute);
        PlacedRun placed{run.text, font.canConvert<QFont>() ? font.value<QFont>() : m_font,
                         color.canConvert<QColor>() ? color.value<QColor>() : m_textColor, 0};
        const QFontMetricsF metrics(placed.font);
        placed.advance = metrics.horizontalAdvance(placed.text);
        m_width += placed.advance;
        m_ascent = std::max(m_ascent, metrics.ascent());
        m_descent = std::max(m_descent, metrics.descent());
        m_runs.append(placed);
    }
    update();
}

QSizeF AttributedLineLabel::sizeThatFits(const QSizeF &) const
{
    return QSizeF(std::ceil(m_width), std::ceil(m_ascent + m_descent));
}

void AttributedLineLabel::draw(QPainter &painter)
{
    const QRectF b = bounds();
    qreal x = b.left();
    if (m_alignment == pf::TextAlignment::Right)
        x = b.right() - m_width;
    else if (m_alignment == pf::TextAlignment::Center)
        x = b.left() + (b.width() - m_width) / 2;
    const qreal baseline = b.top() + (b.height() - (m_ascent + m_descent)) / 2 + m_ascent;
    for (const PlacedRun &run : m_runs) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(x, baseline), run.text);
        x += run.advance;
    }
}
