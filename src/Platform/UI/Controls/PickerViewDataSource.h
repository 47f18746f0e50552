#pragma once

namespace pf {

class PickerView;

// How many wheels a picker has and how many rows each.
class PickerViewDataSource
{
public:
    virtual ~PickerViewDataSource() = default;

    virtual int numberOfComponents(PickerView *picker) = 0;
    virtual int numberOfRowsInComponent(PickerView *picker, int component) = 0;
};

} // namespace pf
