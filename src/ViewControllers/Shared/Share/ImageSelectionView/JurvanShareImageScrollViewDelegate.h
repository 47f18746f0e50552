#pragma once

#include <QtGlobal>

class JurvanShareImageScrollView;

// Hears which picture the user picked in the share strip.
class JurvanShareImageScrollViewDelegate
{
public:
    virtual ~JurvanShareImageScrollViewDelegate() = default;

    virtual void shareImageScrollViewDidSelectImageAtIndex(JurvanShareImageScrollView *view, qsizetype index)
    {
        (void)view;
        (void)index;
    }
};
