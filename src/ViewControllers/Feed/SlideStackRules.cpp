/*
 * Plain arithmetic for a stack of cards laid itemWidth apart: results depend on the arguments
 * alone, and nothing is kept between calls. Card positions are offset divided by width, taken in
 * float. At a release, flickOf turns the velocity into the flick that springsBack weighs against
 * the card indexes. scrollEnd gives a target that may lie outside the stack, clampedOffset is the
 * separate step that limits an offset, and deceleratedOffset gives the points on the way to an
 * end.
 */
#include "ViewControllers/Feed/SlideStackRules.h"

#include <algorithm>
#include <cmath>

namespace {

// Single-precision rounding, halves away from zero.
qint64 roundedIndex(float value)
{
    return qint64(std::round(value));
}

} // namespace

qint64 SlideStackRules::cardAt(double offset, double itemWidth)
{
    // Zero width is caught before the division; with width 300, offset 450 is 1.5 and rounds to
    // card 2.
    return itemWidth == 0 ? 0 : roundedIndex(float(offset) / float(itemWidth));
}

SlideStackRules::Flick SlideStackRules::flickOf(qreal velocity)
{
    if (velocity < kFlickUpSpeed)
        return Flick::Up;
    return velocity > kFlickDownSpeed ? Flick::Down : Flick::None;
}

qreal SlideStackRules::limitedDelta(qreal delta, double carried, bool atFirstCard, bool draggingDown,
                                    double itemWidth)
{
    if (atFirstCard) {
        // Each limit returns what is left up to the bound, not the bound itself: with width 300
        // and carried -290, a delta of -20 gives -10.
        if (delta + carried < -itemWidth)
            return -carried - itemWidth;
        if (delta + carried > kStackStep)
            return kStackStep - carried;
        // The factor falls with the distance carried: at 4 points it is 1 - 0.5, so a move of 2
        // adds 1. The 0.99 cap keeps it above zero.
        if (carried >= 0 && carried <= kStackStep && delta >= 0)
            return delta * (1 - std::min(0.99, carried * 0.125));
        return delta;
    }
    if (draggingDown) {
        if (delta + carried < 0)
            return -carried;
        if (delta + carried > itemWidth)
            return itemWidth - carried;
        return delta;
    }
    if (delta + carried < -itemWidth)
        return -carried - itemWidth;
    if (delta + carried > 0)
        return -carried;
    return delta;
}

double SlideStackRules::nudgedOffset(double offset, double itemWidth, bool draggingDown)
{
    const float width = float(itemWidth);
    const float remainder = width == 0 ? 0 : std::fmod(float(offset), width);
    // The nudge changes which card is nearest: with width 300, dragging down at 160 gives 110, now
    // nearest card 0, and dragging up at 110 gives 160, now nearest card 1.
    if (draggingDown && width / 2 < remainder && remainder < 2 * width / 3)
        return offset - itemWidth / 6;
    if (!draggingDown && width / 3 < remainder && remainder < width / 2)
        return offset + itemWidth / 6;
    return offset;
}

bool SlideStackRules::springsBack(bool draggingDown, Flick flick, qint64 releasedIndex, qint64 previousIndex)
{
    const Flick along = draggingDown ? Flick::Down : Flick::Up;
    const Flick against = draggingDown ? Flick::Up : Flick::Down;
    return flick != along && (releasedIndex == previousIndex || flick == against);
}

double SlideStackRules::scrollEnd(qint64 count, double offset, double itemWidth)
{
    if (itemWidth == 0)
        return 0;
    const float position = float(offset) / float(itemWidth);
    // Whole cards are counted from the boundary behind the movement: from position 0.4 a count of
    // 1 ends at card 1, and from 1.6 a count of -1 also ends at card 1.
    if (count >= 1)
        return itemWidth * (double(count) + std::floor(position));
    if (count == 0)
        return itemWidth * double(roundedIndex(position));
    return itemWidth * (double(count) + std::ceil(position));
}

double SlideStackRules::deceleratedOffset(double start, double end, double duration, double elapsedSeconds)
{
    const float span = float(duration);
    const float elapsed = std::min(span, float(elapsedSeconds));
    const float distance = float(std::abs(end - start));
    if (distance == 0)
        return end;
    // Starting at twice the average speed makes the speed reach zero exactly at the end: 100
    // points in 0.5 s start at 400 with deceleration 800, and at 0.25 s 75 points are covered.
    const float speed = 2 * distance / span;
    const float deceleration = speed * speed / (2 * distance);
    const float travelled = speed * elapsed - deceleration * elapsed * elapsed / 2;
    if (end > start)
        return std::min(float(start) + travelled, float(end));
    return std::max(float(start) - travelled, float(end));
}

double SlideStackRules::clampedOffset(double offset, qint64 count, double itemWidth)
{
    const float lower = std::max(float(offset), 0.0f);
    return std::min(lower, float(double(count) * itemWidth - itemWidth));
}

SlideStackRules::Range SlideStackRules::loadedRange(qint64 current, qint64 visible, qint64 count)
{
    // With current 4, 3 visible and 5 cards, loaded is 4 and start moves back from 3 to 1, giving
    // cards 1 to 4.
    const qint64 loaded = std::min(visible + (current > 0 ? 1 : 0), count);
    const qint64 start = std::max<qint64>(0, std::min(current - 1, count - loaded));
    return {start, start + loaded};
}

SlideStackRules::Shade SlideStackRules::shadeOf(qint64 index, qint64 current)
{
    if (index == current + 1)
        return Shade::Next;
    return index > current + 1 ? Shade::Further : Shade::None;
}
