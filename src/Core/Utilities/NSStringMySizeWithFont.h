#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

// Text measuring behind cell heights, in points, not rounded. GUI thread only.
class NSStringMySizeWithFont
{
public:
    // How lines break when a text is wider than its box.
    enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

    NSStringMySizeWithFont() = delete;

    // One line, no wrapping.
    static QSizeF mySizeWithFont(const QString &text, const QFont &font);
    // Wrapped at word boundaries inside the size, the last visible line cut at the box's bottom;
    // line height includes the font's leading.
    static QSizeF mySizeWithFont(const QString &text, const QFont &font, const QSizeF &constrainedToSize);
    static QSizeF mySizeWithFont(const QString &text, const QFont &font, qreal forWidth,
                                 LineBreakMode lineBreakMode);
    static QSizeF mySizeWithFont(const QString &text, const QFont &font,
                                 const QSizeF &constrainedToSize, LineBreakMode lineBreakMode);
};
