#pragma once

class ProductManagementBatchActionBar;

class ProductManagementBatchActionBarDelegate
{
public:
    virtual ~ProductManagementBatchActionBarDelegate() = default;
    // 0 to 5 in the bar's order: delete, pin, unpin, on sale, off sale, publish.
    virtual void actionBarDidSelectActionAtIndex(ProductManagementBatchActionBar *bar, unsigned index) = 0;
};
