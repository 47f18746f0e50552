#pragma once

#include <memory>

class JVNavigationBarViewController;
class JurvanClip;

// A column's feed as the frame shows it: a feed screen given the column (its source, layout and
// tags), inside the navigation-bar container titled with the column's name, whose bar the feed
// screen fills. GUI thread.
class FeedColumnContainer
{
public:
    FeedColumnContainer() = delete;

    // Null without a column. leftButtonType is a JVNavigationBar::LeftButtonType.
    static std::unique_ptr<JVNavigationBarViewController> make(const std::shared_ptr<JurvanClip> &clip,
                                                               int leftButtonType);
};
