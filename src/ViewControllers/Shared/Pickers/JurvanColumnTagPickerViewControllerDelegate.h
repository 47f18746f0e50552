#pragma once

#include <memory>

class JurvanColumnTagPickerViewController;
class JurvanClipTag;

// What the sub-column picker tells its opener, which dismisses it in both cases.
class JurvanColumnTagPickerViewControllerDelegate
{
public:
    virtual ~JurvanColumnTagPickerViewControllerDelegate() = default;
    virtual void columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *picker,
                                                             const std::shared_ptr<JurvanClipTag> &tag) = 0;
    virtual void columnTagPickerViewControllerShouldDismiss(JurvanColumnTagPickerViewController *picker) = 0;
};
