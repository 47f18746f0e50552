#pragma once

#include <QtGlobal>

#include <optional>

// Where the street tab's horizontal pages are: the page an offset shows, and the page a drag is
// heading for.
class CommercialStreetPaging
{
public:
    CommercialStreetPaging() = delete;

    // offset / width in single precision, rounded half away from zero; 0 for no width.
    static qint64 pageIndexOfOffset(qreal offsetX, qreal pageWidth);
    // A finger moving left (velocity < 0) heads for the next page, right for the previous one;
    // nothing without a velocity or outside the pages.
    static std::optional<qint32> candidateOfDrag(qint32 currentIndex, qreal velocityX, qint32 pageCount);
    static bool isInRange(qint64 index, qint32 pageCount) { return index >= 0 && index < pageCount; }
};
