#pragma once

#include <QSizeF>

class StartEndPickerView;

// What the start/end picker tells and asks the form that holds it.
class StartEndPickerViewDelegate
{
public:
    virtual ~StartEndPickerViewDelegate() = default;

    // After every change of the rows, when the block's height changed.
    virtual void pickerViewSizeChangedTo(StartEndPickerView *picker, const QSizeF &size) = 0;
    virtual void pickerViewWillStartPick(StartEndPickerView *picker) = 0;
    virtual void pickerViewWillEndPick(StartEndPickerView *picker) = 0;
    // False keeps the wheels closed (the form is busy with a text field, say).
    virtual bool pickerViewShouldBeginPick(StartEndPickerView *picker) = 0;
};
