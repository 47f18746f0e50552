#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <optional>

namespace pf {
class View;
} // namespace pf

class JurvanSimpleScrollView;

// The strip's scroll-view delegate, with its own optional calls.
class JurvanSimpleScrollViewDelegate : public pf::ScrollViewDelegate
{
public:
    // Points; no answer gives 44.
    virtual std::optional<qreal> jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                               const pf::IndexPath &indexPath)
    {
        (void)scrollView;
        (void)indexPath;
        return std::nullopt;
    }
    // After the item's frame is set, before it is added.
    virtual void jurvanSimpleScrollViewWillDisplayItem(JurvanSimpleScrollView *scrollView, pf::View *item,
                                                       const pf::IndexPath &indexPath)
    {
        (void)scrollView;
        (void)item;
        (void)indexPath;
    }
    // A tap landed on a visible item.
    virtual void jurvanSimpleScrollViewDidSelectItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                const pf::IndexPath &indexPath)
    {
        (void)scrollView;
        (void)indexPath;
    }
};
