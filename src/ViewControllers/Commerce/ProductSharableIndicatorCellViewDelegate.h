#pragma once

class ProductSharableIndicatorCellView;

// Told when the share-for-discount offer's line is tapped.
class ProductSharableIndicatorCellViewDelegate
{
public:
    virtual ~ProductSharableIndicatorCellViewDelegate() = default;

    virtual void productSharableIndicatorCellViewDidClick(ProductSharableIndicatorCellView *view) = 0;
};
