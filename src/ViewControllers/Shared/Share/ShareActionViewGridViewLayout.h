#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

// The share panel's grid: 50 × 68 targets in whole pages that scroll sideways, each page filled
// row by row from the left. GUI thread.
class ShareActionViewGridViewLayout : public pf::CollectionViewFlowLayout
{
public:
    static constexpr qreal kItemWidth = 50;
    static constexpr qreal kItemHeight = 68;
    static constexpr qreal kSideInset = 22.5;

    ShareActionViewGridViewLayout();

    // Between rows and between columns, for the scroll direction.
    qreal gapBetweenRows() const;
    qreal gapBetweenColumns() const;
    qreal itemPaddingWidth() const { return itemSize().width() + gapBetweenColumns(); }
    qreal itemPaddingHeight() const { return itemSize().height() + gapBetweenRows(); }
    // Columns and rows that fit the given size inside the insets, each at least one.
    int numberOfColumns(qreal width) const;
    int numberOfRows(qreal height) const;

protected:
    void prepareLayout() override;
};
