#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSizeF>

#include <memory>

class QPainter;
class QTextDocument;
class QTextLayout;

// An attributed text broken into lines at one width: the text is shaped once through a
// QTextDocument of one block (so that U+FFFC placeholders take the room their inline-object
// attribute gives, see RichTextObjectLayout), and its lines are placed by our own loop, which
// applies each paragraph's spacing, line heights and indents. Positions are in points from the
// top-left corner of the text, y downwards; a line's alignment within a rectangle is left to
// whoever draws it (RichTextFrame), so one layout serves any rectangle its lines fit.
class RichTextLayout
{
public:
    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0;
        qreal top = 0;      // of the line's box
        qreal height = 0;   // of the box, by the paragraph's line-height rules
        qreal baseline = 0;
        qreal ascent = 0;   // of the glyphs and objects on the line
        qreal descent = 0;
        qreal indent = 0;   // where the line starts
        qreal width = 0;    // of the glyphs, trailing spaces left out
        qreal available = 0; // the room it was broken in

        qsizetype end() const { return start + length; }
        qreal bottom() const { return top + height; }
    };

    // A width of 0 or less leaves lines unbounded; maxLines 0 lays out every line. Runs without
    // a font take the default font.
    RichTextLayout(std::shared_ptr<const AttributedText> text, const QFont &defaultFont, qreal width, int maxLines);
    ~RichTextLayout();
    RichTextLayout(const RichTextLayout &) = delete;
    RichTextLayout &operator=(const RichTextLayout &) = delete;

    const std::shared_ptr<const AttributedText> &text() const { return m_text; }
    const QFont &defaultFont() const { return m_defaultFont; }
    qreal width() const { return m_width; }
    int maxLines() const { return m_maxLines; }
    const QList<Line> &lines() const { return m_lines; }
    // Whether characters are left after the last line laid out.
    bool hasMoreText() const;
    // The room the first lines take: the widest line and the bottom of the last, not rounded.
    QSizeF sizeOfLines(int count) const;

    // Whether laying out the same text at that width and limit would give exactly these lines:
    // greedy breaking gives the same lines at any width from the widest line up to the one used.
    bool serves(const std::shared_ptr<const AttributedText> &text, qreal width, int maxLines) const;
    // The same for this layout's own text.
    bool servesWidth(qreal width, int maxLines) const;

    // The x of the caret before the index on the line; the index of the character under x.
    qreal xForIndex(int line, qsizetype index) const;
    qsizetype indexAtX(int line, qreal x) const;
    // Draws the line with its top-left corner of the text at the origin; runs without a colour
    // take the painter's pen.
    void drawLine(QPainter &painter, int line, const QPointF &origin) const;

    // How many layouts were made in this process: shows that painting lays nothing out again.
    static quint64 layoutCount();

private:
    void layOut();

    std::shared_ptr<const AttributedText> m_text;
    QFont m_defaultFont;
    qreal m_width;
    int m_maxLines;
    std::unique_ptr<QTextDocument> m_document;
    QTextLayout *m_layout = nullptr;
    QList<Line> m_lines;
};
