#pragma once

#include "UICommon/RichText/RichTextLayout.h"

#include <QList>

#include <memory>

// The last line shown when text is left over: pieces of the text around the truncation token,
// laid out as one line, and where each piece came from, so that hit testing and image placement
// find the text's own indices.
struct RichTextTruncatedLine
{
    struct Piece
    {
        qsizetype lineIndex = 0; // where the piece starts in the line's text
        qsizetype length = 0;
        qsizetype textIndex = -1; // where it came from; -1 for the token
    };

    std::shared_ptr<const RichTextLayout> layout;
    QList<Piece> pieces;

    // -1 for the token.
    qsizetype textIndex(qsizetype lineIndex) const;
    // -1 when the character was cut away.
    qsizetype lineIndex(qsizetype textIndex) const;
};
