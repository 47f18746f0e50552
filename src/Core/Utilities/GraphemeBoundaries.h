#pragma once

#include <QString>

// Where a text may be cut or edited without splitting what a reader sees as one character (a
// surrogate pair, a letter with its combining marks, a joined emoji sequence). Positions are
// UTF-16 units.
class GraphemeBoundaries
{
public:
    GraphemeBoundaries() = delete;

    static bool isBoundary(const QString &text, qsizetype position);
    // The boundary at or before the position.
    static qsizetype atOrBefore(const QString &text, qsizetype position);
    // The boundary at or after the position.
    static qsizetype atOrAfter(const QString &text, qsizetype position);
    // The start of the last character; 0 for the empty text.
    static qsizetype startOfLast(const QString &text);
};
