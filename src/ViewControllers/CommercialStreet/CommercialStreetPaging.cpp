/*
 * Stateless arithmetic for the pager: one function turns an offset into a page, the other turns a
 * drag's direction into a neighbouring page.
 */
#include "ViewControllers/CommercialStreet/CommercialStreetPaging.h"

#include <cmath>

qint64 CommercialStreetPaging::pageIndexOfOffset(qreal offsetX, qreal pageWidth)
{
    if (pageWidth <= 0)
        return 0;
    // Not clamped to the page count: offset 600 at width 400 is 1.5 and gives page 2, even with
    // two pages.
    return qint64(std::lround(float(offsetX) / float(pageWidth)));
}

std::optional<qint32> CommercialStreetPaging::candidateOfDrag(qint32 currentIndex, qreal velocityX, qint32 pageCount)
{
    if (velocityX == 0)
        return std::nullopt;
    const qint32 candidate = velocityX < 0 ? currentIndex + 1 : currentIndex - 1;
    if (!isInRange(candidate, pageCount))
        return std::nullopt;
    return candidate;
}
