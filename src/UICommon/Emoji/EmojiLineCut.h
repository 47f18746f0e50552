#pragma once

#include <QSizeF>
#include <QString>

class RLBEmojiLabel;

// A text with emoticon codes cut to one line of a width, with "…" at the cut and never inside a
// character or a code, measured by a one-line emoji label kept for measuring. The cut counts each
// code at the picture's side; the label adds the gaps around pictures, so a line it draws wider
// is cut again by what it overshot. The label leaves the layout of the line in the shared
// rich-text cache, where a label that shows the line finds it. GUI thread.
class EmojiLineCut
{
public:
    EmojiLineCut() = delete;

    struct Line
    {
        QString text;
        QSizeF size; // never wider than the width
    };

    static Line cut(RLBEmojiLabel &measuring, const QString &text, qreal width, qreal emoticonSide);
};
