#pragma once

#include <QList>

#include <cstdlib>

// Rotating a list in place, as the looping pager turns its three slots.
class MutableArrayRotation
{
public:
    MutableArrayRotation() = delete;

    // A negative delta moves the first |delta| items to the end, a positive one the last |delta|
    // items to the front, each keeping their order; 0 or a delta larger than the list (which the
    // pager never asks for) changes nothing.
    template <typename T>
    static void rotatedItemsWithDelta(QList<T> &items, qsizetype delta)
    {
        const qsizetype count = items.size();
        if (delta == 0 || std::abs(delta) > count)
            return;
        const qsizetype split = delta < 0 ? -delta : count - delta;
        QList<T> rotated = items.mid(split);
        rotated.append(items.mid(0, split));
        items = rotated;
    }
};
