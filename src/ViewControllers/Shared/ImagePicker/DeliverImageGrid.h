#pragma once

#include <QPointF>
#include <QSizeF>

// The layout of a post editor's picture grid: the pictures in rows of four, then a plus item
// while fewer than the limit are chosen. Any thread.
class DeliverImageGrid
{
public:
    static constexpr qreal kItemSide = 60;
    static constexpr qreal kPitch = 75;
    static constexpr int kColumns = 4;
    static constexpr qreal kWidth = 285;

    DeliverImageGrid() = delete;

    static int itemCount(qsizetype pictureCount, int maxCount);
    static bool isPlusItem(int index, qsizetype pictureCount) { return index >= pictureCount; }
    static QSizeF size(int itemCount);
    static QPointF centerOfItem(int index);
};
