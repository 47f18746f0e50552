#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

namespace pf {

// The phone's values, so that stored and specified numbers keep their meaning.
enum class TextAlignment { Left = 0, Center = 1, Right = 2, Justified = 3, Natural = 4 };
enum class LineBreakMode { WordWrap = 0, CharWrap = 1, Clip = 2, TruncateHead = 3, TruncateTail = 4, TruncateMiddle = 5 };

// Plain text laid out into lines once, for measuring and drawing alike. One line means no
// wrapping; more lines wrap at words (or anywhere with character wrap). When text is left over,
// the last line shown carries the ellipsis of the truncating modes (a text of several lines is
// always cut at its end), or is simply cut otherwise.
class TextLayout
{
public:
    struct Options
    {
        QFont font;
        int maxLines = 1;   // 0: as many as the text needs
        LineBreakMode lineBreakMode = LineBreakMode::TruncateTail;

        bool operator==(const Options &other) const = default;
    };

    // A width of 0 or less leaves the lines unbounded.
    TextLayout(const QString &text, const Options &options, qreal width);
    ~TextLayout();
    TextLayout(const TextLayout &) = delete;
    TextLayout &operator=(const TextLayout &) = delete;

    const QString &text() const { return m_text; }
    const Options &options() const { return m_options; }
    // Whole points: the widest line and all lines' height, rounded up.
    QSizeF size() const { return m_size; }
    int lineCount() const { return int(m_lines.size()); }
    bool isTruncated() const { return m_truncated; }
    // The text of each line as shown, the ellipsis included.
    QStringList lineTexts() const;

    // Whether laying the same text out under these terms would give exactly these lines, so that
    // this layout can be drawn or measured in their place.
    bool serves(const QString &text, const Options &options, qreal width) const;

    // How many layouts were made in this process; shows tests and benchmarks that text is not
    // laid out again for every measure and paint.
    static quint64 layoutCount();

    // Draws the lines from the top of the rectangle, each aligned within its width.
    void draw(QPainter &painter, const QRectF &rect, TextAlignment alignment, const QColor &color) const;

private:
    struct Line
    {
        QString text;
        qreal width = 0;
        int index = -1;                        // the line of the whole layout, or -1 ...
        std::shared_ptr<QTextLayout> ellipsis; // ... for the cut line, laid out on its own
    };

    void layOut();
    void cutLastLine(int start);

    QString m_text;
    Options m_options;
    qreal m_width;
    qreal m_lineHeight;
    std::shared_ptr<QTextLayout> m_whole;
    QList<Line> m_lines;
    bool m_truncated = false;
    QSizeF m_size;
};

} // namespace pf
