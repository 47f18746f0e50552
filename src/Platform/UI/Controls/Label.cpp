/*
 * Turns the label's text and settings into laid-out lines, then measures or paints those lines.
 * Setters that change the lines go through textDidChange(), which drops the kept layouts, while
 * those that change only colour or position just repaint. Drawing goes through layoutForRect(),
 * which limits the lines by height and turns to shrunkLayout() when the text is cut. Const methods
 * fill the mutable caches, so measuring a label also changes its state.
 */
#include "Platform/UI/Controls/Label.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextLayoutCache.h"

#include <QPainter>

#include <cmath>

namespace pf {

Label::Label(QWidget *parent) : View(parent)
{
    init();
}

Label::Label(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    init();
}

void Label::init()
{
    m_font = Font::system(17);
    setUserInteractionEnabled(false);
}

void Label::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    textDidChange();
}

void Label::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    textDidChange();
}

void Label::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void Label::setTextAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    update();
}

void Label::setLineBreakMode(LineBreakMode mode)
{
    if (mode == m_lineBreakMode)
        return;
    m_lineBreakMode = mode;
    textDidChange();
}

void Label::setNumberOfLines(int lines)
{
    // Negative counts become 0, which means no fixed limit.
    lines = std::max(0, lines);
    if (lines == m_numberOfLines)
        return;
    m_numberOfLines = lines;
    textDidChange();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    // No cache is dropped: the flag only decides in layoutForRect() whether the shrunk layout is
    // used.
    m_adjustsFontSize = adjusts;
    update();
}

void Label::setMinimumScaleFactor(qreal factor)
{
    m_minimumScaleFactor = std::clamp<qreal>(factor, 0, 1);
    // The shrunk layout is matched by width and line count alone, so a new factor would go
    // unnoticed if it were kept. The plain layouts do not depend on the factor and stay.
    m_shrunk = {};
    update();
    // The superview may place this label by its text (a button's title, a cell's rows).
    if (View *parent = superview())
        parent->setNeedsLayout();
}

void Label::setHighlightedTextColor(const QColor &color)
{
    m_highlightedTextColor = color;
    update();
}

void Label::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void Label::setShadowColor(const QColor &color)
{
    m_shadowColor = color;
    update();
}

void Label::setShadowOffset(const QSizeF &offset)
{
    m_shadowOffset = offset;
    update();
}

void Label::textDidChange()
{
    m_layouts[0].reset();
    m_layouts[1].reset();
    // The shrunk layout's match does not look at text, font or break mode, so any change to those
    // has to clear it here.
    m_shrunk = {};
    update();
}

TextLayout::Options Label::options(int maxLines) const
{
    return {m_font, maxLines, m_lineBreakMode};
}

std::shared_ptr<const TextLayout> Label::layout(const TextLayout::Options &options, qreal width) const
{
    // Two layouts are kept because measuring uses the label's own line count while drawing may use
    // a smaller one set by the height. With a single slot the two could keep evicting each other.
    // A new layout takes the first slot and moves the previous one to the second.
    for (const auto &kept : m_layouts) {
        if (kept && kept->serves(m_text, options, width))
            return kept;
    }
    auto made = TextLayoutCache::layout(m_text, options, width);
    m_layouts[1] = m_layouts[0];
    m_layouts[0] = made;
    return made;
}

QSizeF Label::sizeThatFits(const QSizeF &size) const
{
    if (m_text.isEmpty())
        return {0, 0};
    const qreal width = m_numberOfLines == 1 ? 0 : size.width();
    return textRectForBounds(QRectF(QPointF(0, 0), QSizeF(width, 0)), m_numberOfLines).size();
}

QRectF Label::textRectForBounds(const QRectF &bounds, int numberOfLines) const
{
    const QSizeF size = layout(options(numberOfLines), bounds.width())->size();
    return QRectF(bounds.topLeft(), size);
}

std::shared_ptr<const TextLayout> Label::layoutForRect(const QRectF &rect) const
{
    const int fitting = std::max(1, int(std::floor((rect.height() + 1e-3) / Font::lineHeight(m_font))));
    const int maxLines = m_numberOfLines == 0 ? fitting : std::min(m_numberOfLines, fitting);
    const std::shared_ptr<const TextLayout> plain = layout(options(maxLines), rect.width());
    if (!m_adjustsFontSize || !plain->isTruncated())
        return plain;
    return shrunkLayout(options(maxLines), rect.width());
}

// The largest whole font size, down to the minimum scale, at which the text fits; the smallest
// one, cut, when none does. Kept until the text or the rectangle changes.
std::shared_ptr<const TextLayout> Label::shrunkLayout(TextLayout::Options options, qreal width) const
{
    if (m_shrunk.layout && m_shrunk.width == width && m_shrunk.maxLines == options.maxLines)
        return m_shrunk.layout;
    const qreal size = Font::size(m_font);
    // For size 17 and a factor of 0.5 the search covers 9 (8.5 rounded up) to 16, as the full size
    // has already failed. A factor of 0 goes down to 1.
    const int smallest = std::max(1, int(std::ceil(size * m_minimumScaleFactor)));
    int low = smallest;
    int high = int(std::ceil(size)) - 1;
    std::shared_ptr<const TextLayout> best;
    // Binary search, relying on every size below a fitting one fitting too. From 9 to 16 it tries
    // 12; if that fits it tries 14; if that is cut it tries 13, and keeps 13 if it fits, otherwise
    // 12.
    while (low <= high) {
        const int middle = (low + high) / 2;
        options.font = Font::withSize(m_font, middle);
        // Trial layouts bypass layout(), so they do not push the kept ones out of their slots.
        auto candidate = std::make_shared<const TextLayout>(m_text, options, width);
        if (candidate->isTruncated()) {
            high = middle - 1;
        } else {
            best = candidate;
            low = middle + 1;
        }
    }
    // Also reached when the range is empty: at size 17 with a factor of 1 the smallest is 17 and
    // the largest 16, so the text is cut at 17.
    if (!best) {
        options.font = Font::withSize(m_font, smallest);
        best = std::make_shared<const TextLayout>(m_text, options, width);
    }
    m_shrunk = {width, options.maxLines, best};
    return best;
}

std::shared_ptr<const TextLayout> Label::displayedLayout() const
{
    return layoutForRect(bounds());
}

void Label::draw(QPainter &painter)
{
    if (!m_text.isEmpty())
        drawTextInRect(painter, bounds());
}

void Label::drawTextInRect(QPainter &painter, const QRectF &rect)
{
    const std::shared_ptr<const TextLayout> lines = layoutForRect(rect);
    // Text 20 high in a rectangle of 44 starts 12 down. Text taller than the rectangle gets a
    // negative offset and sticks out equally above and below.
    const QRectF textRect(rect.x(), rect.y() + (rect.height() - lines->size().height()) / 2, rect.width(),
                          lines->size().height());
    // The shadow is painted first so that the text covers it.
    if (m_shadowColor.isValid() && m_shadowColor.alpha() > 0)
        lines->draw(painter, textRect.translated(m_shadowOffset.width(), m_shadowOffset.height()), m_alignment,
                    m_shadowColor);
    // With no highlight colour set, a highlighted label keeps its normal colour.
    const bool useHighlight = m_highlighted && m_highlightedTextColor.isValid();
    lines->draw(painter, textRect, m_alignment, useHighlight ? m_highlightedTextColor : m_textColor);
}

} // namespace pf
