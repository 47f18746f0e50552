#pragma once

#include "Platform/UI/IndexPath.h"

class JurvanScrollSelector;

// Told of every title the user taps, the selected one included.
class JurvanScrollSelectorDelegate
{
public:
    virtual ~JurvanScrollSelectorDelegate() = default;
    virtual void jurvanScrollSelectorDidSelectTitleAtIndexPath(JurvanScrollSelector *selector,
                                                               const pf::IndexPath &indexPath) = 0;
};
