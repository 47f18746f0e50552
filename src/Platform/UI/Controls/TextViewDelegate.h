#pragma once

#include "Platform/UI/Controls/TextChangeFilter.h"

namespace pf {

class TextView;

// What a text view asks and tells its delegate; every answer defaults to yes.
class TextViewDelegate
{
public:
    virtual ~TextViewDelegate() = default;

    virtual bool textViewShouldBeginEditing(TextView *view) { Q_UNUSED(view); return true; }
    virtual void textViewDidBeginEditing(TextView *view) { Q_UNUSED(view); }
    virtual bool textViewShouldEndEditing(TextView *view) { Q_UNUSED(view); return true; }
    virtual void textViewDidEndEditing(TextView *view) { Q_UNUSED(view); }
    // A refused change leaves the text as it was; a return arrives as the replacement "\n".
    virtual bool textViewShouldChangeText(TextView *view, const TextChange &change)
    {
        Q_UNUSED(view);
        Q_UNUSED(change);
        return true;
    }
    virtual void textViewDidChange(TextView *view) { Q_UNUSED(view); }
    virtual void textViewDidChangeSelection(TextView *view) { Q_UNUSED(view); }
};

} // namespace pf
