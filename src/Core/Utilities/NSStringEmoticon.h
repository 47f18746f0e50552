#pragma once

#include <QFont>
#include <QString>

// Text operations that treat an emoticon code ("[smile]") and a user-perceived character as one
// unit: the delete key, inserting at the cursor, and cutting previews to the room they have
// (each code counted as the width of its picture). GUI thread (measuring).
class NSStringEmoticon
{
public:
    NSStringEmoticon() = delete;

    // The text after one press of the delete key: a trailing code goes whole, otherwise the
    // last character (a surrogate pair or a joined sequence included). Nil for the empty text.
    static QString stringByReplacingEmoticon(const QString &text);
    // The selection (location, length) replaced by the inserted text. Edges outside the text
    // are clamped; an edge inside a character or a code moves out to its boundary (a cursor
    // inside a code goes after it), so nothing is ever split.
    // With insertedEnd, also where the inserted text ends in the result (a caret after it).
    static QString stringByInsertingString(const QString &text, const QString &inserted, qsizetype location,
                                           qsizetype length, qsizetype *insertedEnd = nullptr);
    // Cut to the width with "…" at the end, keeping 10 points for it; never inside a character.
    static QString stringByTruncatingForFont(const QString &text, const QFont &font, qreal width);
    // As above, each code counting emojiWidth points wherever it stands.
    static QString stringByTruncatingForFont(const QString &text, const QFont &font, qreal width, qreal emojiWidth);
};
