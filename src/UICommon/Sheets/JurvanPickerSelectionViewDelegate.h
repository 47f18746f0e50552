#pragma once

#include <QSizeF>

class JurvanPickerSelectionView;

// What a selection sheet tells the screen that holds it; every call is optional.
class JurvanPickerSelectionViewDelegate
{
public:
    virtual ~JurvanPickerSelectionViewDelegate() = default;

    // Before the sheet takes a new size (inside the same animation when the change animates), so
    // that the screen can move what lies below it along.
    virtual void pickerSelectionViewWillChangeSize(JurvanPickerSelectionView *sheet, const QSizeF &size)
    {
        (void)sheet;
        (void)size;
    }
    virtual void pickerSelectionViewWillBeginPicking(JurvanPickerSelectionView *sheet) { (void)sheet; }
    virtual void pickerSelectionViewWillEndPicking(JurvanPickerSelectionView *sheet) { (void)sheet; }
};
