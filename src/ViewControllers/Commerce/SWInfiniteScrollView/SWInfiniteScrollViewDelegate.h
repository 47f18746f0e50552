#pragma once

#include "Platform/UI/ScrollViewDelegate.h"

class SWInfiniteScrollPageView;
class SWInfiniteScrollView;

// The looping pager's delegate hears the ordinary scrolling too.
class SWInfiniteScrollViewDelegate : public pf::ScrollViewDelegate
{
public:
    // A slot's page view is about to show the page (fill it with that page's content).
    virtual void scrollViewWillDisplayPageViewAtIndex(SWInfiniteScrollView *scrollView,
                                                      SWInfiniteScrollPageView *pageView, int index) = 0;
};
