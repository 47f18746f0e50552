#pragma once

class CustomizedSegementView;

class CustomizedSegementViewDelegate
{
public:
    virtual ~CustomizedSegementViewDelegate() = default;
    // After every tap on a segment, the first one included.
    virtual void segementViewDidSelectItemAtIndex(CustomizedSegementView *view, unsigned index) = 0;
    // After a tap on the check icon: true selects every row, false clears them.
    virtual void segementViewDidSelectAllItems(CustomizedSegementView *view, bool selectAll) = 0;
};
