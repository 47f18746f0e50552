#pragma once

class QMetaObject;
class SWInfiniteScrollView;

// What the looping pager asks of its owner: how many pages, and which page view shows them.
class SWInfiniteScrollViewDataSource
{
public:
    virtual ~SWInfiniteScrollViewDataSource() = default;

    virtual int numberOfPagesInScrollView(SWInfiniteScrollView *scrollView) = 0;
    // The class of page view to make (a SWInfiniteScrollPageView with an invokable constructor
    // taking only a parent); a class that is not one gives plain page views.
    virtual const QMetaObject *classOfPageViewInScrollView(SWInfiniteScrollView *scrollView) = 0;
};
