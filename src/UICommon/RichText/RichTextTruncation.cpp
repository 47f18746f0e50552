#include "UICommon/RichText/RichTextTruncation.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

AttributedText withBreaksAsSpaces(const AttributedText &text)
{
    AttributedText result;
    for (const AttributedText::Run &run : text.runs()) {
        QString characters = run.text;
        std::replace_if(characters.begin(), characters.end(), isLineBreak, QChar(u' '));
        result.append(characters, run.attributes);
    }
    return result;
}

QList<qsizetype> graphemeBoundaries(const QString &text)
{
    QList<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        boundaries.append(at);
    return boundaries;
}

// What is kept of the source: its start up to keepEnd, and its end from resumeAt.
struct Cut
{
    qsizetype keepEnd = 0;
    qsizetype resumeAt = 0;
};

class SourceLine
{
public:
    SourceLine(AttributedText text, std::function<qreal(qsizetype)> prefixWidth)
        : m_text(std::move(text)), m_boundaries(graphemeBoundaries(m_text.string())),
          m_prefixWidth(std::move(prefixWidth)), m_total(m_prefixWidth(m_text.length()))
    {
    }

    const AttributedText &text() const { return m_text; }
    qreal prefixWidth(qsizetype at) const { return m_prefixWidth(at); }

    // The last boundary whose prefix fits the room.
    qsizetype lastFitting(qreal room) const
    {
        const auto after = std::upper_bound(m_boundaries.cbegin(), m_boundaries.cend(), room,
                                            [&](qreal r, qsizetype at) { return r < m_prefixWidth(at); });
        return after == m_boundaries.cbegin() ? 0 : *(after - 1);
    }
    // The first boundary from which the rest fits the room.
    qsizetype firstFittingFrom(qreal room, qsizetype from) const
    {
        const auto start = std::lower_bound(m_boundaries.cbegin(), m_boundaries.cend(), from);
        const auto found = std::lower_bound(start, m_boundaries.cend(), room, [&](qsizetype at, qreal r) {
            return m_total - m_prefixWidth(at) > r;
        });
        return found == m_boundaries.cend() ? m_text.length() : *found;
    }

private:
    AttributedText m_text;
    QList<qsizetype> m_boundaries;
    std::function<qreal(qsizetype)> m_prefixWidth;
    qreal m_total;
};

Cut cutFor(pf::LineBreakMode mode, const SourceLine &source, qreal room)
{
    switch (mode) {
    case pf::LineBreakMode::TruncateHead:
        return {0, source.firstFittingFrom(room, 0)};
    case pf::LineBreakMode::TruncateMiddle: {
        const qsizetype keepEnd = source.lastFitting(room / 2);
        return {keepEnd, source.firstFittingFrom(room - source.prefixWidth(keepEnd), keepEnd)};
    }
    default:
        return {source.lastFitting(room), source.text().length()};
    }
}

qsizetype tokenAttributesIndex(pf::LineBreakMode mode, const RichTextLayout::Line &line)
{
    switch (mode) {
    case pf::LineBreakMode::TruncateHead: return line.start;
    case pf::LineBreakMode::TruncateMiddle: return line.start + line.length / 2;
    default: return line.start + std::max<qsizetype>(0, line.length - 1);
    }
}

} // namespace

RichTextTruncatedLine RichTextTruncation::truncate(const RichTextLayout &layout, int line, pf::LineBreakMode mode,
                                                   qreal width, const Token &token, const QFont &defaultFont)
{
    const AttributedText &text = *layout.text();
    const RichTextLayout::Line &shown = layout.lines().at(line);
    const QVariantMap tokenAttributes = token.attributes.value_or(text.attributesAt(tokenAttributesIndex(mode, shown)));
    const AttributedText tokenText(token.text, tokenAttributes);

    std::shared_ptr<const RichTextLayout> restLayout;
    std::optional<SourceLine> source;
    if (mode == pf::LineBreakMode::TruncateHead || mode == pf::LineBreakMode::TruncateMiddle) {
        auto rest = std::make_shared<const AttributedText>(withBreaksAsSpaces(text.mid(shown.start, text.length())));
        restLayout = std::make_shared<const RichTextLayout>(rest, defaultFont, 0, 1);
        source.emplace(*rest, [restLayout](qsizetype at) { return restLayout->xForIndex(0, at); });
    } else {
        qsizetype length = shown.length;
        if (length > 0 && isLineBreak(text.string().at(shown.end() - 1)))
            --length;
        const qreal lineStart = layout.xForIndex(line, shown.start);
        source.emplace(text.mid(shown.start, length),
                       [&layout, line, &shown, lineStart](qsizetype at) {
                           return layout.xForIndex(line, shown.start + at) - lineStart;
                       });
    }

    const QVariant tokenFont = tokenAttributes.value(AttributedText::FontAttribute);
    const qreal tokenWidth = QFontMetricsF(tokenFont.canConvert<QFont>() ? tokenFont.value<QFont>() : defaultFont)
                                 .horizontalAdvance(token.text);
    const qreal room = width - tokenWidth;
    const Cut cut = room < 0 ? Cut{0, source->text().length()} : cutFor(mode, *source, room);

    AttributedText cutText = source->text().mid(0, cut.keepEnd);
    cutText.append(tokenText);
    cutText.append(source->text().mid(cut.resumeAt, source->text().length()));

    RichTextTruncatedLine result;
    result.layout = std::make_shared<const RichTextLayout>(std::make_shared<const AttributedText>(cutText), defaultFont,
                                                           0, 1);
    result.pieces = {{0, cut.keepEnd, shown.start},
                     {cut.keepEnd, tokenText.length(), -1},
                     {cut.keepEnd + tokenText.length(), source->text().length() - cut.resumeAt,
                      shown.start + cut.resumeAt}};
    return result;
}
