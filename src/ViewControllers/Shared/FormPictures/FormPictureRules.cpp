/*
 * List and tile arithmetic for the picture grid, free of widgets.
 */
#include "ViewControllers/Shared/FormPictures/FormPictureRules.h"

#include <algorithm>

bool FormPictureRules::append(const pf::CodingPtr &picture)
{
    if (!hasRoom())
        return false;
    m_pictures.append(picture);
    return true;
}

int FormPictureRules::itemCount() const
{
    // With a limit of 8, three pictures give 4 tiles; eight or more give 8.
    return int(std::min<qsizetype>(m_pictures.size() + 1, m_limit));
}

QSizeF FormPictureRules::gridSize() const
{
    const int rows = (itemCount() + kColumns - 1) / kColumns;
    // Five tiles make two rows: 2 * 75 - 15 = 135 high.
    return QSizeF(kGridWidth, rows * kPitch - (kPitch - kItemSide));
}

QPointF FormPictureRules::centerOfItem(int index)
{
    const qreal half = kItemSide / 2;
    // Index 5 is column 1, row 1, so its centre is (105, 105).
    return QPointF((index % kColumns) * kPitch + half, (index / kColumns) * kPitch + half);
}
