/*
 * Edits and shortens text in which emoticon codes and user-perceived characters must stay whole.
 * Deleting and inserting find the codes first and then move the edit positions to code and
 * character boundaries. The code-aware cut walks the text as gaps and codes in turn, its helpers
 * adding to one shared Cut; a helper that returns false has already finished the result. Gaps that
 * do not fit, and text without codes, go to the plain cut, which measures one character at a time.
 */
#include "Core/Utilities/NSStringEmoticon.h"

#include "Core/Utilities/EmoticonCodes.h"
#include "Core/Utilities/GraphemeBoundaries.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

const QString ellipsis = QStringLiteral("…");
// Room the plain cut keeps for its ellipsis.
constexpr float ellipsisRoom = 10;

// Rounding each measured piece up keeps fractions of a point from being lost in the sums.
float roundedWidth(const QString &text, const QFont &font)
{
    return std::ceil(float(NSStringMySizeWithFont::mySizeWithFont(text, font).width()));
}

// The text without its last character, which becomes the ellipsis.
QString withLastCharacterAsEllipsis(const QString &text)
{
    return text.left(GraphemeBoundaries::startOfLast(text)) + ellipsis;
}

// An edge of a selection moved out of any code it falls inside.
qsizetype outsideCodes(const QList<EmoticonCodes::Range> &codes, qsizetype position, bool towardsStart)
{
    for (const EmoticonCodes::Range &code : codes) {
        if (code.contains(position))
            return towardsStart ? code.start : code.end;
    }
    return position;
}

// Refers to the caller's text and font, so it must not outlive the call that made it. `used` adds
// up the rounded widths of the gaps placed and emojiWidth for each code placed.
struct Cut
{
    const QString &text;
    const QFont &font;
    float width;
    float emojiWidth;
    QList<EmoticonCodes::Range> codes;
    QString result;
    float used = 0;
};

// The code before the one at index k gives way to the ellipsis; when it is not in the result
// whole, the result's last character does.
void replaceCodeByEllipsis(Cut &cut, qsizetype k)
{
    if (cut.result.isEmpty())
        return;
    // For k = 0 this is code 0 itself, which is not placed yet: its end lies beyond the result, so
    // the last character gives way instead.
    const EmoticonCodes::Range code = cut.codes.at(std::max<qsizetype>(k - 1, 0));
    EmoticonCodes::Range found;
    // Until the cut ends, the result is an exact prefix of the text, so a code's position in the
    // text also holds in the result.
    if (code.end <= cut.result.size() && EmoticonCodes::findWithin(cut.result, code, &found))
        cut.result.replace(found.start, found.length(), ellipsis);
    else
        cut.result = withLastCharacterAsEllipsis(cut.result);
}

// False when the text before the code does not fit and the cut ends there.
bool placeTextBefore(Cut &cut, qsizetype k, qsizetype from)
{
    const QString gap = cut.text.mid(from, cut.codes.at(k).start - from);
    const float withGap = cut.used + roundedWidth(gap, cut.font);
    if (withGap <= cut.width) {
        cut.result += gap;
        cut.used = withGap;
        return true;
    }
    if (cut.used == 0)
        cut.result = NSStringEmoticon::stringByTruncatingForFont(gap, cut.font, cut.width);
    else if (cut.width - cut.used >= roundedWidth(ellipsis, cut.font))
        cut.result += NSStringEmoticon::stringByTruncatingForFont(gap, cut.font, cut.width - cut.used);
    else
        replaceCodeByEllipsis(cut, k);
    return false;
}

// False when the code does not fit and the cut ends there.
bool placeCode(Cut &cut, qsizetype k)
{
    const EmoticonCodes::Range &code = cut.codes.at(k);
    const float ellipsisWidth = roundedWidth(ellipsis, cut.font);
    // With width 100, a code of 24 and an ellipsis of 10: at 80 used the code would reach 104, but
    // the ellipsis fits at 90 and is appended; at 95 used even the ellipsis would not fit, so
    // something already placed is given up for it.
    if (cut.used + cut.emojiWidth > cut.width) {
        if (cut.used + ellipsisWidth <= cut.width)
            cut.result += ellipsis;
        else
            replaceCodeByEllipsis(cut, k);
        return false;
    }
    cut.result += cut.text.mid(code.start, code.length());
    cut.used += cut.emojiWidth;
    // Text between two codes is placed on the next round, so only the last code has to deal with
    // what follows it.
    const bool tailFollows = k == cut.codes.size() - 1 && code.end < cut.text.size();
    if (!tailFollows)
        return true;
    if (cut.used + ellipsisWidth <= cut.width) {
        cut.result += NSStringEmoticon::stringByTruncatingForFont(cut.text.mid(code.end), cut.font,
                                                                  cut.width - cut.used - ellipsisWidth);
    } else {
        // The code was appended just above, so chopping its length removes exactly that code.
        cut.result.chop(code.length());
        cut.result += ellipsis;
    }
    return true;
}

} // namespace

QString NSStringEmoticon::stringByReplacingEmoticon(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QList<EmoticonCodes::Range> codes = EmoticonCodes::find(text);
    // "hi[smile]" becomes "hi"; a code followed by anything else is left alone and only the last
    // character goes.
    if (!codes.isEmpty() && codes.constLast().end == text.size())
        return text.left(codes.constLast().start);
    return text.left(GraphemeBoundaries::startOfLast(text));
}

QString NSStringEmoticon::stringByInsertingString(const QString &text, const QString &inserted, qsizetype location,
                                                  qsizetype length, qsizetype *insertedEnd)
{
    const QList<EmoticonCodes::Range> codes = EmoticonCodes::find(text);
    const qsizetype clampedStart = std::clamp<qsizetype>(location, 0, text.size());
    const qsizetype clampedEnd = std::clamp<qsizetype>(clampedStart + std::max<qsizetype>(length, 0), clampedStart,
                                                       text.size());
    // Decided after clamping, so a negative length, or a selection wholly past the end, counts as
    // a cursor.
    const bool cursor = clampedStart == clampedEnd;
    // Codes come first and characters second, because the edge of a code can itself lie inside a
    // character, as when a combining mark follows the bracket. In "a[smile]b" a cursor at 3 moves
    // to 8, while a selection of one at 3 widens to 1 to 8.
    const qsizetype start = cursor ? GraphemeBoundaries::atOrAfter(text, outsideCodes(codes, clampedStart, false))
                                   : GraphemeBoundaries::atOrBefore(text, outsideCodes(codes, clampedStart, true));
    const qsizetype end = cursor ? start : GraphemeBoundaries::atOrAfter(text, outsideCodes(codes, clampedEnd, false));
    if (insertedEnd)
        *insertedEnd = start + inserted.size();
    return text.left(start) + inserted + text.mid(end);
}

QString NSStringEmoticon::stringByTruncatingForFont(const QString &text, const QFont &font, qreal width)
{
    if (width <= 0)
        return QStringLiteral("");
    // The ellipsis room is taken off even when no ellipsis turns out to be needed, so text 95
    // points wide is cut at width 100.
    const float room = float(width) - ellipsisRoom;
    float total = 0;
    qsizetype fittedEnd = 0;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = characters.toNextBoundary(); end > 0; start = end, end = characters.toNextBoundary()) {
        total += roundedWidth(text.mid(start, end - start), font);
        // With width 40 the room is 30: for "abcd" at 10 points a character, the third reaches 30,
        // "ab" has fitted, and the result is "a…".
        if (total >= room)
            return fittedEnd > 0 ? withLastCharacterAsEllipsis(text.left(fittedEnd)) : ellipsis;
        fittedEnd = end;
    }
    return total < room ? text : ellipsis;
}

QString NSStringEmoticon::stringByTruncatingForFont(const QString &text, const QFont &font, qreal width,
                                                    qreal emojiWidth)
{
    if (width <= 0)
        return QStringLiteral("");
    Cut cut{text, font, float(width), float(emojiWidth), EmoticonCodes::find(text), QStringLiteral(""), 0};
    if (cut.codes.isEmpty())
        return stringByTruncatingForFont(text, font, width);
    qsizetype from = 0;
    for (qsizetype k = 0; k < cut.codes.size(); ++k) {
        // Adjacent codes have no gap between them, and a text may start with a code; both skip
        // straight to the code.
        if (cut.codes.at(k).start > from && !placeTextBefore(cut, k, from))
            return cut.result;
        if (!placeCode(cut, k))
            return cut.result;
        from = cut.codes.at(k).end;
    }
    return cut.result;
}
