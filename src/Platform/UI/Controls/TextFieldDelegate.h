#pragma once

#include "Platform/UI/Controls/TextChangeFilter.h"

namespace pf {

class TextField;

// What a text field asks and tells its delegate; every answer defaults to yes.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool textFieldShouldBeginEditing(TextField *field) { Q_UNUSED(field); return true; }
    virtual void textFieldDidBeginEditing(TextField *field) { Q_UNUSED(field); }
    virtual bool textFieldShouldEndEditing(TextField *field) { Q_UNUSED(field); return true; }
    virtual void textFieldDidEndEditing(TextField *field) { Q_UNUSED(field); }
    // A refused change leaves the text as it was.
    virtual bool textFieldShouldChangeCharacters(TextField *field, const TextChange &change)
    {
        Q_UNUSED(field);
        Q_UNUSED(change);
        return true;
    }
    virtual bool textFieldShouldReturn(TextField *field) { Q_UNUSED(field); return true; }
};

} // namespace pf
