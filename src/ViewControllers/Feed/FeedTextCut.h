#pragma once

#include <QString>

// Shortening of feed texts. Lengths count UTF-16 units, as the server's and the phone's texts do;
// a cut never splits a character made of two units.
class FeedTextCut
{
public:
    FeedTextCut() = delete;

    // A text of `threshold` units or more becomes its first `keep` units and "…"; a shorter text
    // stays whole. When unit `keep` - 1 begins a surrogate pair, the cut keeps one unit less.
    static QString cutWithEllipsis(const QString &text, int threshold, int keep);
    // The first `length` units at most, one less when the last would split a pair.
    static QString prefix(const QString &text, int length);
};
