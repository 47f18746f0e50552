/*
 * Reports a tapped column of the strip with its place in the list; the empty default body lets an
 * implementer leave it out.
 */
#pragma once

#include <memory>

class EssenceTypesView;
class SteetColumn;

// A street column chosen in the feed's strip.
class EssenceTypesViewDelegate
{
public:
    virtual ~EssenceTypesViewDelegate() = default;
    virtual void typesViewDidSelectColumn(EssenceTypesView *view, const std::shared_ptr<SteetColumn> &column,
                                          int index)
    {
        (void)view;
        (void)column;
        (void)index;
    }
};
