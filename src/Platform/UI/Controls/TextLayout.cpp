/*
 * Breaks a plain text into lines once, at construction, and answers measuring, drawing and reuse
 * questions from the result. The constructor runs layOut(), which fills the list of lines through
 * QTextLayout and calls cutLastLine() when text is left over or the last line is too wide. Nothing
 * changes after that: size() is already computed, draw() paints the kept lines, and serves()
 * compares other terms with those used here.
 */
#include "Platform/UI/Controls/TextLayout.h"

#include "Platform/UI/Controls/Font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <atomic>
#include <cmath>

namespace pf {

namespace {

// Atomic because layouts may be made on several threads at once, each with its own cache.
std::atomic<quint64> layouts{0};

// Stands for "no width limit" as an ordinary number, so width comparisons need no special case.
constexpr qreal kUnbounded = 1e7;
// Absorbs rounding noise: a width of 100.0004 still fits 100, and rounding up gives 100 instead of
// 101.
constexpr qreal kEpsilon = 1e-3;
constexpr qreal kTextLayoutTabInterval = 28;

// The caller passes whether only one line was laid out, not whether the limit is one.
Qt::TextElideMode elideModeFor(LineBreakMode mode, bool singleLine)
{
    if (!singleLine)
        return Qt::ElideRight;
    switch (mode) {
    case LineBreakMode::TruncateHead: return Qt::ElideLeft;
    case LineBreakMode::TruncateMiddle: return Qt::ElideMiddle;
    default: return Qt::ElideRight;
    }
}

bool truncates(LineBreakMode mode)
{
    return mode == LineBreakMode::TruncateHead || mode == LineBreakMode::TruncateTail
        || mode == LineBreakMode::TruncateMiddle;
}

// Example: a line of 60 in 100 starts at 20 when centered and at 40 when right-aligned. A line
// wider than the space starts at the left edge, never before it. Justified and natural text are
// placed as left.
qreal alignmentOffset(TextAlignment alignment, qreal available, qreal lineWidth)
{
    const qreal free = std::max<qreal>(0, available - lineWidth);
    switch (alignment) {
    case TextAlignment::Center: return free / 2;
    case TextAlignment::Right: return free;
    default: return 0;
    }
}

} // namespace

TextLayout::TextLayout(const QString &text, const Options &options, qreal width)
    : m_text(text), m_options(options), m_width(width > 0 ? width : kUnbounded),
      m_lineHeight(Font::lineHeight(options.font))
{
    ++layouts;
    layOut();
}

TextLayout::~TextLayout() = default;

quint64 TextLayout::layoutCount()
{
    return layouts;
}

void TextLayout::layOut()
{
    const bool singleLine = m_options.maxLines == 1;
    QString text = m_text;
    // QTextLayout breaks lines at the separator character, not at "\n". One character replaces
    // one, so positions in the layout remain valid positions in m_text.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_whole = std::make_shared<QTextLayout>(text, m_options.font);
    QTextOption option;
    if (singleLine)
        option.setWrapMode(QTextOption::NoWrap);
    else if (m_options.lineBreakMode == LineBreakMode::CharWrap)
        option.setWrapMode(QTextOption::WrapAnywhere);
    else
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The phone's text puts a tab stop every 28 points; Qt's default is 80.
    option.setTabStopDistance(kTextLayoutTabInterval);
    m_whole->setTextOption(option);

    int laidOut = 0;
    m_whole->beginLayout();
    for (QTextLine line = m_whole->createLine(); line.isValid(); line = m_whole->createLine()) {
        line.setLineWidth(m_width);
        // Ends up as the position after the last line laid out, which tells below whether the line
        // limit left text over.
        laidOut = line.textStart() + line.textLength();
        QString lineText = m_text.mid(line.textStart(), line.textLength());
        if (lineText.endsWith(QLatin1Char('\n')))
            lineText.chop(1);
        m_lines.append({lineText, line.naturalTextWidth(), line.lineNumber(), nullptr});
        if (m_options.maxLines > 0 && m_lines.size() == m_options.maxLines)
            break;
    }
    m_whole->endLayout();

    // Two ways to overflow. With wrapping, a limit of 2 lines may stop at character 30 of 50.
    // Without wrapping, the one line takes in all characters, so only its natural width (120
    // against 100, say) shows that it doesn't fit.
    const bool textLeft = laidOut < m_text.size();
    const bool tooWide = !m_lines.isEmpty() && m_lines.last().width > m_width + kEpsilon;
    if (textLeft || tooWide)
        cutLastLine(m_whole->lineAt(m_lines.last().index).textStart());

    // An overflowing line counts only as wide as the layout. Two lines of height 14.4 make 28.8,
    // reported as 29.
    qreal widest = 0;
    for (const Line &line : m_lines)
        widest = std::max(widest, std::min(line.width, m_width));
    m_size = QSizeF(std::ceil(widest - kEpsilon), std::ceil(m_lines.size() * m_lineHeight - kEpsilon));
}

// Starts from the beginning of the last line and takes all the text after it, so that the elision
// sees what is left over. The clipping and wrapping modes only set the flag and keep the line as
// laid out; the flag also limits reuse in serves().
void TextLayout::cutLastLine(int start)
{
    m_truncated = true;
    if (!truncates(m_options.lineBreakMode))
        return;
    QString rest = m_text.mid(start);
    // A break in the remaining text would end the elided line early.
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const bool singleLine = m_lines.size() == 1;
    const QString elided = QFontMetricsF(m_options.font)
                               .elidedText(rest, elideModeFor(m_options.lineBreakMode, singleLine), m_width);
    auto ellipsis = std::make_shared<QTextLayout>(elided, m_options.font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    ellipsis->setTextOption(option);
    ellipsis->beginLayout();
    QTextLine line = ellipsis->createLine();
    if (line.isValid())
        line.setLineWidth(kUnbounded);
    ellipsis->endLayout();
    m_lines.last() = {elided, line.isValid() ? line.naturalTextWidth() : 0, -1, ellipsis};
}

QStringList TextLayout::lineTexts() const
{
    QStringList texts;
    for (const Line &line : m_lines)
        texts.append(line.text);
    return texts;
}

bool TextLayout::serves(const QString &text, const Options &options, qreal width) const
{
    const qreal wanted = width > 0 ? width : kUnbounded;
    if (text != m_text || options.font != m_options.font || options.lineBreakMode != m_options.lineBreakMode)
        return false;
    // Identical terms are served even by a truncated layout; the looser rules below are not for
    // those.
    if (options.maxLines == m_options.maxLines && std::abs(wanted - m_width) < kEpsilon)
        return true;
    // Without truncation, greedy line breaking gives the same lines at any width between the
    // widest line and the width used (any wider one, for a single line), and any line limit
    // that the lines already fit.
    const bool sameWrapping = (options.maxLines == 1) == (m_options.maxLines == 1);
    const bool linesFit = options.maxLines == 0 || options.maxLines >= lineCount();
    // Example: lines measuring 80, wrapped at 200, serve any width from 80 to 200. At 300 a word
    // might move up a line, so only an unwrapped single line is reused there.
    const bool widthFits = m_size.width() <= wanted + kEpsilon
        && (wanted <= m_width + kEpsilon || m_options.maxLines == 1);
    return !m_truncated && sameWrapping && linesFit && widthFits;
}

void TextLayout::draw(QPainter &painter, const QRectF &rect, TextAlignment alignment, const QColor &color) const
{
    painter.setPen(color);
    painter.setFont(m_options.font);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines.at(i);
        // Lines are stacked by the font's line height, not by the positions inside QTextLayout, so
        // the separately laid out ellipsis line falls into place. The rectangle's height is not
        // used, and nothing is clipped to it.
        const QPointF origin(rect.x() + alignmentOffset(alignment, rect.width(), line.width),
                             rect.y() + i * m_lineHeight);
        const QTextLine textLine = line.ellipsis ? line.ellipsis->lineAt(0) : m_whole->lineAt(line.index);
        if (textLine.isValid())
            textLine.draw(&painter, origin);
    }
}

} // namespace pf
