#pragma once

#include <memory>

class ColumnPickerViewController;
class JurvanClip;

// What the column picker tells its opener, which dismisses it in both cases.
class ColumnPickerViewControllerDelegate
{
public:
    virtual ~ColumnPickerViewControllerDelegate() = default;
    virtual void columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *picker,
                                                           const std::shared_ptr<JurvanClip> &clip) = 0;
    virtual void columnPickerViewControllerShouldDismiss(ColumnPickerViewController *picker) = 0;
};
