#pragma once

#include <QtGlobal>

class NumberSelectView;

// What the quantity stepper tells its owner.
class NumberSelectViewDelegate
{
public:
    virtual ~NumberSelectViewDelegate() = default;

    // A button was tapped, or editing of the field ended.
    virtual void numberSelectViewDidChange(NumberSelectView *view) = 0;
    virtual void numberSelectViewDidBeginEdit(NumberSelectView *view) { Q_UNUSED(view); }
    // A keystroke is about to change the field to this value.
    virtual void numberSelectViewWillChangeToValue(NumberSelectView *view, qint64 value)
    {
        Q_UNUSED(view);
        Q_UNUSED(value);
    }
};
