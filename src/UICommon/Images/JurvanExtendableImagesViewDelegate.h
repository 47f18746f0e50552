#pragma once

#include <QtGlobal>

class JurvanExtendableImagesView;

// Hears which thumbnail was tapped.
class JurvanExtendableImagesViewDelegate
{
public:
    virtual ~JurvanExtendableImagesViewDelegate() = default;

    virtual void extendableImagesViewDidSelectImageAtIndex(JurvanExtendableImagesView *view, quint64 index)
    {
        (void)view;
        (void)index;
    }
};
