#pragma once

#include "Platform/UI/IndexPath.h"

namespace pf {
class View;
} // namespace pf

class JurvanSimpleScrollView;

// Gives a strip its items: how many, and the view of each (index paths: row = item, section 0).
// An item view comes from dequeueReusableItem() when there is one; the strip sets its frame.
class JurvanSimpleScrollViewDataSource
{
public:
    virtual ~JurvanSimpleScrollViewDataSource() = default;

    virtual int numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *scrollView) = 0;
    virtual pf::View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                       const pf::IndexPath &indexPath) = 0;
};
