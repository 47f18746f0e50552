#pragma once

#include "Platform/UI/Controls/TextLayout.h"
#include "UICommon/RichText/RichTextLayout.h"
#include "UICommon/RichText/RichTextTruncatedLine.h"
#include "UICommon/RichText/RichTextTruncation.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>

#include <memory>
#include <optional>

class QPainter;

// The lines of a laid-out text that a rectangle shows: as many as fit its height and the line
// limit, each aligned within the width, the last one truncated when text is left over and the
// mode truncates (a frame of several lines always truncates at the end). Drawing, hit testing,
// range rectangles and inline-object rectangles all read these lines, in the frame's
// coordinates (origin at the rectangle's top-left corner, y downwards).
class RichTextFrame
{
public:
    static constexpr qsizetype NotFound = -1;

    struct Options
    {
        int numberOfLines = 0; // 0: as many as fit
        pf::LineBreakMode lineBreakMode = pf::LineBreakMode::WordWrap;
        pf::TextAlignment alignment = pf::TextAlignment::Left;
        RichTextTruncation::Token token;
        QFont font; // for runs without a font
    };

    // A line as drawn: which line of which layout, and where it sits.
    struct DrawnLine
    {
        const RichTextLayout *layout = nullptr;
        int layoutLine = 0;
        const RichTextTruncatedLine *truncated = nullptr; // set for the truncated last line
        QPointF offset;          // from the layout's coordinates to the frame's
        qreal top = 0;           // the line's box
        qreal bottom = 0;
        qreal baseline = 0;
        qreal ascent = 0;        // of what is drawn
        qreal descent = 0;
        qreal left = 0;          // where the glyphs start
        qreal width = 0;

        qsizetype layoutStart() const;
        qsizetype layoutEnd() const;
        // Between the layout's text and the label's text; NotFound for the token or cut text.
        qsizetype textIndex(qsizetype layoutIndex) const;
        qsizetype layoutIndex(qsizetype textIndex) const;
        const AttributedText &layoutText() const { return *layout->text(); }
    };

    // A piece of a drawn line with one set of attributes, from x0 to x1 in the frame.
    struct Segment
    {
        const DrawnLine *line = nullptr;
        QVariantMap attributes;
        qreal x0 = 0;
        qreal x1 = 0;
    };

    RichTextFrame(std::shared_ptr<const RichTextLayout> layout, const QSizeF &size, const Options &options);
    RichTextFrame(const RichTextFrame &) = delete;
    RichTextFrame &operator=(const RichTextFrame &) = delete;

    QSizeF size() const { return m_size; }
    const QList<DrawnLine> &lines() const { return m_lines; }
    bool isTruncated() const { return m_truncated.has_value(); }
    // The bottom of the last line drawn.
    qreal usedHeight() const;
    const std::shared_ptr<const RichTextLayout> &layout() const { return m_layout; }

    // The character under the point, NotFound between or beside lines or on the token.
    qsizetype characterIndexAt(const QPointF &point) const;
    // The drawn glyph boxes of the text's characters in the range, one per line it touches.
    QList<QRectF> rectsForRange(qsizetype location, qsizetype length) const;
    // The room of the inline object at the text index, when it is drawn.
    std::optional<QRectF> inlineObjectRect(qsizetype index) const;
    QList<Segment> segments() const;

    // Runs without a colour take the default colour.
    void draw(QPainter &painter, const QPointF &origin, const QColor &defaultColor) const;

private:
    void placeLines(const Options &options);
    qreal penOffset(qreal available, qreal width) const;

    std::shared_ptr<const RichTextLayout> m_layout;
    QSizeF m_size;
    qreal m_flush = 0;
    std::optional<RichTextTruncatedLine> m_truncated;
    QList<DrawnLine> m_lines;
};
