#pragma once

#include <QSizeF>

// The card layout an article's title picture asks for, and the picture's size on the card.
// Layouts: 2 text card, 3 small-image card, 4 full-image card, 5 wide-image card.
class FeedHelper
{
public:
    FeedHelper() = delete;

    static double rectArea(const QSizeF &size);
    // From the picture's size in pixels and its width-to-height ratio.
    static int applyLayoutWith(const QSizeF &imageSize, double imageRatio);
    // 62 x 62 for layout 3, a whole page for 4, 320 wide (at most 366 / 300 high) for 5, else zero.
    static QSizeF scaleImageSize(const QSizeF &imageSize, double imageRatio, int cellLayout);
};
