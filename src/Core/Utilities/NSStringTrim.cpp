/*
 * Rebuilds a text from its pieces between blanks. Both trim functions call the one splitting loop
 * and differ only in the character set they pass, which decides whether a newline separates pieces
 * or belongs to them.
 */
#include "Core/Utilities/NSStringTrim.h"

#include <QStringList>

namespace {

bool isWhitespace(QChar c)
{
    // The category covers the no-break and ideographic spaces too; the tab is a control character,
    // so it is tested by itself.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

bool isNewline(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

bool isMember(QChar c, NSStringTrim::CharacterSet set)
{
    return isWhitespace(c) || (set == NSStringTrim::CharacterSet::WhitespaceAndNewline && isNewline(c));
}

} // namespace

QString NSStringTrim::rebulidStringBycharacterSetType(const QString &text, CharacterSet set)
{
    if (text.isNull())
        return {};
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (!isMember(c, set)) {
            piece.append(c);
            continue;
        }
        // Empty pieces come from neighbouring or leading blanks; skipping them is what collapses a
        // run.
        if (!piece.isEmpty())
            pieces.append(piece);
        piece.clear();
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces.join(QLatin1Char(' '));
}

QString NSStringTrim::trimEdgeAndInner(const QString &text)
{
    return rebulidStringBycharacterSetType(text, CharacterSet::WhitespaceAndNewline);
}

QString NSStringTrim::trimEdge(const QString &text)
{
    // Inner runs of blanks collapse here as well, not only those at the edges.
    return rebulidStringBycharacterSetType(text, CharacterSet::Whitespace);
}
