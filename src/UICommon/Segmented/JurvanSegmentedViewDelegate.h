#pragma once

#include "Platform/UI/IndexPath.h"

class JurvanSegmentedView;

// Told of the segments the user taps (never of selections made by the program): will-select
// before the selection changes, did-select after. Index paths: row = segment, section 0.
class JurvanSegmentedViewDelegate
{
public:
    virtual ~JurvanSegmentedViewDelegate() = default;

    virtual void segmentedViewWillSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath)
    {
        (void)view;
        (void)indexPath;
    }
    virtual void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath)
    {
        (void)view;
        (void)indexPath;
    }
};
