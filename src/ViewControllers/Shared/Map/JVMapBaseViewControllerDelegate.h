#pragma once

#include "Platform/Foundation/Coding.h"

class JVMapBaseViewController;

// What a map screen tells its owner: the data object whose mark the user selected.
class JVMapBaseViewControllerDelegate
{
public:
    virtual ~JVMapBaseViewControllerDelegate() = default;

    virtual void mapViewControllerDidSelectData(JVMapBaseViewController *controller, const pf::CodingPtr &data) = 0;
};
