#pragma once

#include <QRectF>

class JurvanFormFieldsEditView;

// What the contact fields form asks and tells its owner.
class JurvanFormFieldsEditViewDelegate
{
public:
    virtual ~JurvanFormFieldsEditViewDelegate() = default;

    virtual bool fieldsEditViewShouldBeginEditing(JurvanFormFieldsEditView *view) = 0;
    // May the form grow or shrink with an edited field.
    virtual bool fieldsEditViewShouldChangeFrame(JurvanFormFieldsEditView *view) = 0;
    // The form's new frame, before it takes it (only when an edited field changed its height).
    virtual void fieldsEditViewWillChangeFrame(JurvanFormFieldsEditView *view, const QRectF &frame)
    {
        (void)view;
        (void)frame;
    }
    virtual void fieldsEditViewDidChangeFrame(JurvanFormFieldsEditView *view, const QRectF &frame)
    {
        (void)view;
        (void)frame;
    }
};
