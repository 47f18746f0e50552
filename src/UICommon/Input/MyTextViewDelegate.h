#pragma once

#include "Platform/UI/Controls/TextViewDelegate.h"

class MyTextView;

// The text view delegate of the growing input bar, told first when the text view is asked to
// begin editing (whether or not it then does).
class MyTextViewDelegate : public pf::TextViewDelegate
{
public:
    virtual void myTextViewBecomFirstResponder(MyTextView *textView) = 0;
};
