#pragma once

#include <QtGlobal>

#include <optional>

class JVFeedsSlideView;

namespace pf {
class View;
} // namespace pf

// The cards of a slide view.
class JVFeedsSlideViewDataSource
{
public:
    virtual ~JVFeedsSlideViewDataSource() = default;

    virtual quint64 numberOfItemsInSlideView(JVFeedsSlideView *view) = 0;
    // A free view to fill may be given; nil asks for a new one.
    virtual pf::View *slideViewViewForItemAtIndex(JVFeedsSlideView *view, quint64 index, pf::View *reusingView) = 0;
    // Unanswered (nullopt): as many as the cards.
    virtual std::optional<quint64> numberOfVisibleItemsInSlideView(JVFeedsSlideView *view)
    {
        (void)view;
        return std::nullopt;
    }
};
