#pragma once

#include <QtGlobal>

// The card stack's motion rules, which need no views: how far a drag may carry a card, when a
// release flips or springs back, where a scroll by a number of cards ends and how it slows down,
// which cards stay loaded and how each is shaded. Offsets are in points along the stack;
// single-precision steps match how the card index is taken.
class SlideStackRules
{
public:
    enum class Flick { None, Up, Down };
    // The shade over a card: none on the current and passed cards, lighter on the next one.
    enum class Shade { None, Next, Further };
    // The cards kept loaded, from start up to (not including) end.
    struct Range
    {
        qint64 start = 0;
        qint64 end = 0;
        bool operator==(const Range &) const = default;
    };

    static constexpr qreal kStackStep = 8;
    static constexpr qreal kFlickUpSpeed = -800;
    static constexpr qreal kFlickDownSpeed = 600;

    SlideStackRules() = delete;

    // The card nearest the offset (not clamped to the stack); 0 while cards have no width.
    static qint64 cardAt(double offset, double itemWidth);
    static Flick flickOf(qreal velocity);
    // An offset within the stack of count cards (from 0 to the last card's offset).
    static double clampedOffset(double offset, qint64 count, double itemWidth);
    // The visible cards from the current one, and the passed card before it when there is one,
    // moved back so that they stay within the stack of count cards.
    static Range loadedRange(qint64 current, qint64 visible, qint64 count);
    static Shade shadeOf(qint64 index, qint64 current);
    // The part of a finger's move the dragged card follows, given what the drag carried so far:
    // never past a whole card; downwards (or, at the first card, a give of kStackStep points
    // that stiffens as it goes) and upwards only back to where the drag began.
    static qreal limitedDelta(qreal delta, double carried, bool atFirstCard, bool draggingDown, double itemWidth);
    // A slow release between a third and two thirds of a card is nudged a sixth of a card the
    // way it was dragged, so that past a third the flip completes.
    static double nudgedOffset(double offset, double itemWidth, bool draggingDown);
    // Whether the dragged card goes back to where it was.
    static bool springsBack(bool draggingDown, Flick flick, qint64 releasedIndex, qint64 previousIndex);
    // Where a scroll by count cards from offset ends, before clamping to the stack.
    static double scrollEnd(qint64 count, double offset, double itemWidth);
    // The offset at elapsed seconds of a scroll that slows down uniformly and comes to rest at
    // its end after duration seconds.
    static double deceleratedOffset(double start, double end, double duration, double elapsed);
};
