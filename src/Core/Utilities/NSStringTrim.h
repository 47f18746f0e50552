#pragma once

#include <QString>

// Blank-collapsing for texts typed into forms: runs of a character set become one space and
// vanish at both ends.
class NSStringTrim
{
public:
    enum class CharacterSet {
        Whitespace,           // space separators and the tab
        WhitespaceAndNewline, // the above, line feed to carriage return, U+0085, U+2028, U+2029
    };

    NSStringTrim() = delete;

    // Split at every member of the set, drop empty pieces, join with one space. Nil for nil.
    static QString rebulidStringBycharacterSetType(const QString &text, CharacterSet set);
    static QString trimEdgeAndInner(const QString &text);
    // Newlines stay inside the pieces.
    static QString trimEdge(const QString &text);
};
