#pragma once

#include <QtGlobal>

class JurvanGridImagesView;

// Hears which picture of a grid was tapped (counted from 0).
class JurvanGridImagesViewDelegate
{
public:
    virtual ~JurvanGridImagesViewDelegate() = default;

    virtual void gridImagesViewDidSelectImageAtIndex(JurvanGridImagesView *view, quint64 index)
    {
        (void)view;
        (void)index;
    }
};
