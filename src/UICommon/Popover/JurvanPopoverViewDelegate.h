#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/Images/Image.h"

class JurvanPopoverView;

// Row images and chosen rows of a popover; both optional.
class JurvanPopoverViewDelegate
{
public:
    virtual ~JurvanPopoverViewDelegate() = default;

    // A null image shows none.
    virtual pf::Image jurvanPopoverViewImageForRowAtIndexPath(JurvanPopoverView *popover, const pf::IndexPath &indexPath)
    {
        Q_UNUSED(popover);
        Q_UNUSED(indexPath);
        return {};
    }
    virtual void jurvanPopoverViewDidSelectRowAtIndexPath(JurvanPopoverView *popover, const pf::IndexPath &indexPath)
    {
        Q_UNUSED(popover);
        Q_UNUSED(indexPath);
    }
};
