#pragma once

#include <optional>

class JVFeedsSlideView;

// The step between cards and the request for more cards.
class JVFeedsSlideViewDelegate
{
public:
    virtual ~JVFeedsSlideViewDelegate() = default;

    // Unanswered (nullopt): the step stays as it was.
    virtual std::optional<double> slideViewItemWidth(JVFeedsSlideView *view)
    {
        (void)view;
        return std::nullopt;
    }
    // The user reached the card from which the remaining cards are as many as the visible ones.
    virtual void willLoadMoreItemsInSlideView(JVFeedsSlideView *view) { (void)view; }
};
