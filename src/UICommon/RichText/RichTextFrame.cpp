#include "UICommon/RichText/RichTextFrame.h"

#include "UIUtils/Text/InlineObjectMetrics.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kEpsilon = 1e-3;

qreal flushFactor(pf::TextAlignment alignment)
{
    switch (alignment) {
    case pf::TextAlignment::Center: return 0.5;
    case pf::TextAlignment::Right: return 1.0;
    default: return 0;
    }
}

bool truncates(pf::LineBreakMode mode)
{
    return mode == pf::LineBreakMode::TruncateHead || mode == pf::LineBreakMode::TruncateTail
        || mode == pf::LineBreakMode::TruncateMiddle;
}

} // namespace

qsizetype RichTextFrame::DrawnLine::layoutStart() const
{
    return truncated ? 0 : layout->lines().at(layoutLine).start;
}

qsizetype RichTextFrame::DrawnLine::layoutEnd() const
{
    return truncated ? layout->text()->length() : layout->lines().at(layoutLine).end();
}

qsizetype RichTextFrame::DrawnLine::textIndex(qsizetype index) const
{
    if (index < layoutStart() || index >= layoutEnd())
        return NotFound;
    return truncated ? truncated->textIndex(index) : index;
}

qsizetype RichTextFrame::DrawnLine::layoutIndex(qsizetype index) const
{
    const qsizetype mapped = truncated ? truncated->lineIndex(index) : index;
    return mapped >= layoutStart() && mapped < layoutEnd() ? mapped : NotFound;
}

RichTextFrame::RichTextFrame(std::shared_ptr<const RichTextLayout> layout, const QSizeF &size, const Options &options)
    : m_layout(std::move(layout)), m_size(size), m_flush(flushFactor(options.alignment))
{
    placeLines(options);
}

qreal RichTextFrame::penOffset(qreal available, qreal width) const
{
    return m_flush * std::max<qreal>(0, available - width);
}

void RichTextFrame::placeLines(const Options &options)
{
    const QList<RichTextLayout::Line> &laidOut = m_layout->lines();
    int count = options.numberOfLines > 0 ? std::min<int>(options.numberOfLines, laidOut.size()) : laidOut.size();
    while (count > 1 && laidOut.at(count - 1).bottom() > m_size.height() + kEpsilon)
        --count;
    for (int i = 0; i < count; ++i) {
        const RichTextLayout::Line &line = laidOut.at(i);
        const qreal pen = penOffset(m_size.width() - line.indent, line.width);
        m_lines.append({m_layout.get(), i, nullptr, QPointF(pen, 0), line.top, line.bottom(), line.baseline,
                        line.ascent, line.descent, line.indent + pen, line.width});
    }
    if (count == 0 || !truncates(options.lineBreakMode))
        return;
    const RichTextLayout::Line &last = laidOut.at(count - 1);
    if (last.length == 0 || last.end() >= m_layout->text()->length())
        return;
    const pf::LineBreakMode mode = count == 1 ? options.lineBreakMode : pf::LineBreakMode::TruncateTail;
    m_truncated = RichTextTruncation::truncate(*m_layout, count - 1, mode, m_size.width() - last.indent, options.token,
                                               options.font);
    const RichTextLayout &cut = *m_truncated->layout;
    if (cut.lines().isEmpty())
        return;
    const RichTextLayout::Line &drawn = cut.lines().first();
    const qreal pen = penOffset(m_size.width() - last.indent, drawn.width);
    m_lines.last() = {&cut, 0, &*m_truncated, QPointF(last.indent + pen, last.baseline - drawn.baseline), last.top,
                      last.bottom(), last.baseline, drawn.ascent, drawn.descent, last.indent + pen, drawn.width};
}

qreal RichTextFrame::usedHeight() const
{
    return m_lines.isEmpty() ? 0 : m_lines.last().bottom;
}

qsizetype RichTextFrame::characterIndexAt(const QPointF &point) const
{
    for (const DrawnLine &line : m_lines) {
        if (point.y() < std::floor(line.baseline - line.ascent))
            return NotFound;
        const bool onLine = point.y() <= std::ceil(line.baseline + line.descent) && point.x() >= line.left
            && point.x() <= line.left + line.width;
        if (!onLine)
            continue;
        if (line.layoutEnd() <= line.layoutStart())
            return NotFound;
        const qsizetype index = line.layout->indexAtX(line.layoutLine, point.x() - line.offset.x());
        return line.textIndex(std::clamp(index, line.layoutStart(), line.layoutEnd() - 1));
    }
    return NotFound;
}

QList<QRectF> RichTextFrame::rectsForRange(qsizetype location, qsizetype length) const
{
    QList<QRectF> rects;
    for (const DrawnLine &line : m_lines) {
        qreal left = 0;
        qreal right = 0;
        bool touched = false;
        for (qsizetype at = line.layoutStart(); at < line.layoutEnd(); ++at) {
            const qsizetype index = line.textIndex(at);
            if (index < location || index >= location + length)
                continue;
            const qreal x0 = line.layout->xForIndex(line.layoutLine, at) + line.offset.x();
            const qreal x1 = line.layout->xForIndex(line.layoutLine, at + 1) + line.offset.x();
            left = touched ? std::min({left, x0, x1}) : std::min(x0, x1);
            right = touched ? std::max({right, x0, x1}) : std::max(x0, x1);
            touched = true;
        }
        if (touched)
            rects.append(QRectF(left, line.baseline - line.ascent, right - left, line.ascent + line.descent));
    }
    return rects;
}

std::optional<QRectF> RichTextFrame::inlineObjectRect(qsizetype index) const
{
    for (const DrawnLine &line : m_lines) {
        const qsizetype at = line.layoutIndex(index);
        if (at == NotFound)
            continue;
        const QVariant object = line.layoutText().attributeAt(AttributedText::InlineObjectAttribute, at);
        if (line.layoutText().string().at(at) != QChar::ObjectReplacementCharacter
            || !object.canConvert<InlineObjectMetrics>())
            return std::nullopt;
        const auto metrics = object.value<InlineObjectMetrics>();
        const qreal x = line.layout->xForIndex(line.layoutLine, at) + line.offset.x();
        return QRectF(x, line.baseline - metrics.ascent, metrics.width, metrics.ascent + metrics.descent);
    }
    return std::nullopt;
}

QList<RichTextFrame::Segment> RichTextFrame::segments() const
{
    QList<Segment> segments;
    for (const DrawnLine &line : m_lines) {
        for (qsizetype at = line.layoutStart(); at < line.layoutEnd();) {
            qsizetype runEnd = at;
            const QVariantMap attributes = line.layoutText().attributesAt(at, nullptr, &runEnd);
            const qsizetype end = std::min(runEnd, line.layoutEnd());
            const qreal x0 = line.layout->xForIndex(line.layoutLine, at) + line.offset.x();
            const qreal x1 = line.layout->xForIndex(line.layoutLine, end) + line.offset.x();
            segments.append({&line, attributes, std::min(x0, x1), std::max(x0, x1)});
            at = end;
        }
    }
    return segments;
}

void RichTextFrame::draw(QPainter &painter, const QPointF &origin, const QColor &defaultColor) const
{
    painter.setPen(defaultColor);
    for (const DrawnLine &line : m_lines)
        line.layout->drawLine(painter, line.layoutLine, origin + line.offset);
}
