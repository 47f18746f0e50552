/*
 * Works out how many items a picture grid has, how large it is and where each item's centre lies.
 */
#include "ViewControllers/Shared/ImagePicker/DeliverImageGrid.h"

#include <algorithm>

int DeliverImageGrid::itemCount(qsizetype pictureCount, int maxCount)
{
    return int(std::min<qsizetype>(pictureCount + 1, maxCount));
}

QSizeF DeliverImageGrid::size(int itemCount)
{
    // Rounds up: 5 items give (5 + 3) / 4 = 2 rows.
    const int rows = (itemCount + kColumns - 1) / kColumns;
    // No gap follows the last row: 2 rows are 2 * 75 - 15 = 135 high.
    return QSizeF(kWidth, rows * kPitch - (kPitch - kItemSide));
}

QPointF DeliverImageGrid::centerOfItem(int index)
{
    const qreal half = kItemSide / 2;
    return QPointF((index % kColumns) * kPitch + half, (index / kColumns) * kPitch + half);
}
