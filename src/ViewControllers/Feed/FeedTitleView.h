#pragma once

#include "ViewControllers/Shared/FeedCommon/FeedScreenRules.h"

namespace pf {
class Image;
class Label;
class View;
} // namespace pf

// The title view the feed screen puts into its navigation bar, 44 points high: the skin's title
// picture (tag 1000) when the title asks for it and the picture exists, else the column's icon
// (25 points, 10 from the top) before the title label (tag 14011011) in skin colour "h". The label
// is one line at 17 points shrunk to fit 140 points, or two lines at 10 points for a title too
// long even then. An empty view without picture and title. GUI thread.
class FeedTitleView
{
public:
    static constexpr int kImageTag = 1000;
    static constexpr int kLabelTag = 14011011;
    static constexpr qreal kMaximumWidth = 140;
    static constexpr qreal kFontSize = 17;
    static constexpr qreal kSmallestFontSize = 10;

    FeedTitleView() = delete;

    // The caller owns the view.
    static pf::View *make(const FeedScreenRules::Title &title, const pf::Image &picture);

private:
    static pf::Label *label(const QString &text, qreal x);
};
