#include "UICommon/RichText/RichTextTruncatedLine.h"

qsizetype RichTextTruncatedLine::textIndex(qsizetype lineIndex) const
{
    for (const Piece &piece : pieces) {
        if (lineIndex >= piece.lineIndex && lineIndex < piece.lineIndex + piece.length)
            return piece.textIndex < 0 ? -1 : piece.textIndex + (lineIndex - piece.lineIndex);
    }
    return -1;
}

qsizetype RichTextTruncatedLine::lineIndex(qsizetype textIndex) const
{
    for (const Piece &piece : pieces) {
        if (piece.textIndex >= 0 && textIndex >= piece.textIndex && textIndex < piece.textIndex + piece.length)
            return piece.lineIndex + (textIndex - piece.textIndex);
    }
    return -1;
}
