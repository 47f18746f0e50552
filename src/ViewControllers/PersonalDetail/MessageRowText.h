#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

// How the message list rows measure their plain labels: with the layouts the labels then draw
// (pf::TextLayoutCache), cut at the tail, in whole points.
class MessageRowText
{
public:
    MessageRowText() = delete;

    // A width of 0 leaves the line unbounded; 0 lines, as many as the text needs.
    static QSizeF size(const QString &text, const QFont &font, qreal width, int lines);
    // The system font's line height at that size, rounded up.
    static qreal lineHeight(qreal pointSize);
};
