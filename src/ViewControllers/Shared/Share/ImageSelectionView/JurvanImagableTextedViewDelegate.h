#pragma once

#include "Platform/UI/Controls/TextViewDelegate.h"

class JurvanImagableTextedView;

// Hears the compose panel's text area and a tap on its picture.
class JurvanImagableTextedViewDelegate : public pf::TextViewDelegate
{
public:
    virtual void imagableTextedViewDidTapImageView(JurvanImagableTextedView *view) { (void)view; }
};
