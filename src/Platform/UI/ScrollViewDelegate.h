#pragma once

namespace pf {

class ScrollView;
class View;

// What a scroll view tells its owner while it moves; every call is optional.
class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView *scrollView) { (void)scrollView; }
    virtual void scrollViewWillBeginDragging(ScrollView *scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndDragging(ScrollView *scrollView, bool willDecelerate)
    {
        (void)scrollView;
        (void)willDecelerate;
    }
    virtual void scrollViewWillBeginDecelerating(ScrollView *scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndDecelerating(ScrollView *scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndScrollingAnimation(ScrollView *scrollView) { (void)scrollView; }
    virtual bool scrollViewShouldScrollToTop(ScrollView *scrollView)
    {
        (void)scrollView;
        return true;
    }
    virtual void scrollViewDidScrollToTop(ScrollView *scrollView) { (void)scrollView; }
    // The view that zooms; without one the scroll view does not zoom.
    virtual View *viewForZoomingInScrollView(ScrollView *scrollView)
    {
        (void)scrollView;
        return nullptr;
    }
    virtual void scrollViewDidZoom(ScrollView *scrollView) { (void)scrollView; }
};

} // namespace pf
