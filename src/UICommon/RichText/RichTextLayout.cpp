#include "UICommon/RichText/RichTextLayout.h"

#include "UICommon/RichText/RichTextObjectLayout.h"
#include "UIUtils/Text/InlineObjectMetrics.h"
#include "UIUtils/Text/ParagraphStyle.h"

#include <QColor>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <atomic>
#include <cmath>

namespace {

std::atomic<quint64> layouts{0};

constexpr qreal kUnbounded = 1e7;
constexpr qreal kWidthEpsilon = 1e-3;

// One block holds the whole text, so that document positions are text indices: every character
// that would start a block or a frame becomes one of the same length that does not.
QString blockText(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c == u'\r' && i + 1 < result.size() && result.at(i + 1) == u'\n') {
            result[i] = QChar::LineSeparator;
            result[++i] = QChar(0x200B); // the pair breaks once
        } else if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator) {
            result[i] = QChar::LineSeparator;
        } else if (c == QChar(0xFDD0) || c == QChar(0xFDD1)) {
            result[i] = QChar::ReplacementCharacter;
        }
    }
    return result;
}

QTextCharFormat charFormat(const QVariantMap &attributes)
{
    QTextCharFormat format;
    const QVariant font = attributes.value(AttributedText::FontAttribute);
    if (font.canConvert<QFont>())
        format.setFont(font.value<QFont>());
    const QColor color = attributes.value(AttributedText::ForegroundColorAttribute).value<QColor>();
    if (color.isValid())
        format.setForeground(color);
    if (const qreal kern = attributes.value(AttributedText::KernAttribute).toDouble(); kern != 0) {
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(kern);
    }
    if (attributes.value(AttributedText::UnderlineStyleAttribute).toInt() != 0)
        format.setFontUnderline(true);
    if (const int superscript = attributes.value(AttributedText::SuperscriptAttribute).toInt(); superscript != 0)
        format.setVerticalAlignment(superscript > 0 ? QTextCharFormat::AlignSuperScript
                                                    : QTextCharFormat::AlignSubScript);
    const QVariant object = attributes.value(AttributedText::InlineObjectAttribute);
    if (object.canConvert<InlineObjectMetrics>()) {
        const auto metrics = object.value<InlineObjectMetrics>();
        format.setObjectType(RichTextObjectLayout::ObjectType);
        format.setProperty(RichTextObjectLayout::WidthProperty, std::max<qreal>(0, metrics.width));
        format.setProperty(RichTextObjectLayout::AscentProperty, std::max<qreal>(0, metrics.ascent));
        format.setProperty(RichTextObjectLayout::DescentProperty, std::max<qreal>(0, metrics.descent));
    }
    return format;
}

std::unique_ptr<QTextDocument> makeDocument(const AttributedText &text, const QFont &defaultFont)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(defaultFont);
    document->setDocumentLayout(new RichTextObjectLayout(document.get()));
    QTextCursor cursor(document.get());
    for (const AttributedText::Run &run : text.runs())
        cursor.insertText(blockText(run.text), charFormat(run.attributes));
    return document;
}

ParagraphStyle paragraphStyleAt(const AttributedText &text, qsizetype index)
{
    return text.attributeAt(AttributedText::ParagraphStyleAttribute, index).value<ParagraphStyle>();
}

bool startsParagraph(const QString &text, qsizetype index)
{
    if (index == 0)
        return true;
    const QChar c = text.at(index - 1);
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

qreal boxHeight(const ParagraphStyle &style, qreal natural)
{
    qreal height = natural * (style.lineHeightMultiple > 0 ? style.lineHeightMultiple : 1);
    if (style.minimumLineHeight > 0)
        height = std::max(height, style.minimumLineHeight);
    if (style.maximumLineHeight > 0)
        height = std::min(height, style.maximumLineHeight);
    return height;
}

} // namespace

RichTextLayout::RichTextLayout(std::shared_ptr<const AttributedText> text, const QFont &defaultFont, qreal width,
                               int maxLines)
    : m_text(text ? std::move(text) : std::make_shared<const AttributedText>()), m_defaultFont(defaultFont),
      m_width(width > 0 ? width : kUnbounded), m_maxLines(std::max(0, maxLines)),
      m_document(makeDocument(*m_text, defaultFont))
{
    ++layouts;
    m_layout = m_document->firstBlock().layout();
    layOut();
}

RichTextLayout::~RichTextLayout() = default;

quint64 RichTextLayout::layoutCount()
{
    return layouts;
}

void RichTextLayout::layOut()
{
    const QString &string = m_text->string();
    QTextOption option;
    const bool anywhere = paragraphStyleAt(*m_text, 0).lineBreakMode == pf::LineBreakMode::CharWrap;
    option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);

    qreal top = 0;
    ParagraphStyle style;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        const qsizetype start = line.textStart();
        // A paragraph takes the style of its first character.
        const bool first = startsParagraph(string, start);
        if (first) // an empty last line after a break keeps the text's last style
            style = paragraphStyleAt(*m_text, std::min(start, m_text->length() - 1));
        Line placed;
        placed.indent = std::max<qreal>(0, first ? style.firstLineHeadIndent : style.headIndent);
        placed.available = std::max<qreal>(1, m_width - placed.indent);
        line.setLineWidth(placed.available);
        placed.start = start;
        placed.length = line.textLength();
        placed.ascent = line.ascent();
        placed.descent = line.descent();
        placed.width = line.naturalTextWidth();
        const qreal natural = line.ascent() + line.descent() + std::max<qreal>(0, line.leading());
        placed.top = top;
        placed.height = boxHeight(style, natural);
        // Extra height goes above the text, as the phone places it.
        placed.baseline = top + placed.height - natural + line.ascent();
        line.setPosition(QPointF(placed.indent, placed.baseline - line.ascent()));
        m_lines.append(placed);
        top = placed.bottom() + style.lineSpacing;
        if (m_maxLines > 0 && m_lines.size() == m_maxLines)
            break;
    }
    m_layout->endLayout();
}

bool RichTextLayout::hasMoreText() const
{
    return !m_lines.isEmpty() && m_lines.last().end() < m_text->length();
}

QSizeF RichTextLayout::sizeOfLines(int count) const
{
    count = std::min<int>(count, m_lines.size());
    qreal widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, m_lines.at(i).indent + m_lines.at(i).width);
    return {widest, count > 0 ? m_lines.at(count - 1).bottom() : 0};
}

bool RichTextLayout::serves(const std::shared_ptr<const AttributedText> &text, qreal width, int maxLines) const
{
    return text == m_text && servesWidth(width, maxLines);
}

bool RichTextLayout::servesWidth(qreal width, int maxLines) const
{
    const qreal wanted = width > 0 ? width : kUnbounded;
    if (maxLines == m_maxLines && std::abs(wanted - m_width) < kWidthEpsilon)
        return true;
    const bool linesFit = maxLines == 0 ? !hasMoreText() : maxLines >= m_lines.size() && !hasMoreText();
    const bool sameLimit = maxLines == m_maxLines;
    if (!linesFit && !sameLimit)
        return false;
    for (const Line &line : m_lines) {
        if (line.indent + line.width > wanted + kWidthEpsilon)
            return false;
    }
    return wanted <= m_width + kWidthEpsilon;
}

qreal RichTextLayout::xForIndex(int line, qsizetype index) const
{
    const QTextLine textLine = m_layout->lineAt(line);
    return textLine.isValid() ? textLine.cursorToX(int(index)) : 0;
}

qsizetype RichTextLayout::indexAtX(int line, qreal x) const
{
    const QTextLine textLine = m_layout->lineAt(line);
    return textLine.isValid() ? textLine.xToCursor(x, QTextLine::CursorOnCharacter) : 0;
}

void RichTextLayout::drawLine(QPainter &painter, int line, const QPointF &origin) const
{
    const QTextLine textLine = m_layout->lineAt(line);
    if (textLine.isValid())
        textLine.draw(&painter, origin);
}
