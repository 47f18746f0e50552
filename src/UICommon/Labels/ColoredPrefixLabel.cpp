#include "UICommon/Labels/ColoredPrefixLabel.h"

#include "Platform/UI/Controls/Font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

ColoredPrefixLabel::ColoredPrefixLabel(QWidget *parent) : pf::Label(parent) {}

void ColoredPrefixLabel::setPrefixedText(const QString &prefix, const QColor &prefixColor, const QString &text)
{
    m_prefix = prefix;
    m_prefixColor = prefixColor;
    m_prefixedText = prefix + text;
    setText(m_prefixedText);
    setNeedsDisplay();
}

QColor ColoredPrefixLabel::shownPrefixColor() const
{
    return !m_prefix.isEmpty() && text() == m_prefixedText ? m_prefixColor : QColor();
}

// The lines are drawn twice, each time clipped to one colour's area, so that no glyph edge of
// one colour shows under the other.
void ColoredPrefixLabel::drawTextInRect(QPainter &painter, const QRectF &rect)
{
    const QColor prefixColor = shownPrefixColor();
    if (!prefixColor.isValid()) {
        pf::Label::drawTextInRect(painter, rect);
        return;
    }
    const auto lines = displayedLayout();
    const qreal height = lines->size().height();
    const QRectF textRect(rect.x(), rect.y() + (rect.height() - height) / 2, rect.width(), height);
    const qreal prefixWidth = QFontMetricsF(font()).horizontalAdvance(m_prefix);
    const QRectF prefixArea(textRect.x(), textRect.y(), prefixWidth, pf::Font::lineHeight(font()));
    QPainterPath rest;
    rest.addRect(rect.adjusted(-1, -1, 1, 1));
    QPainterPath prefix;
    prefix.addRect(prefixArea);

    painter.save();
    painter.setClipRect(prefixArea, Qt::IntersectClip);
    lines->draw(painter, textRect, textAlignment(), prefixColor);
    painter.restore();
    painter.save();
    painter.setClipPath(rest.subtracted(prefix), Qt::IntersectClip);
    lines->draw(painter, textRect, textAlignment(), textColor());
    painter.restore();
}
