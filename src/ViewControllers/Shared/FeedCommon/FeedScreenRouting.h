#pragma once

#include <memory>

class JurvanArticle;
class JurvanClip;

namespace pf {
class NavigationController;
class ViewController;
} // namespace pf

// Where the feed screens open what they open: a screen is pushed on the asking screen's own
// navigation controller, or on the application's root stack when it has none; modal screens come
// inside a JurvanNavigationController. GUI thread.
class FeedScreenRouting
{
public:
    FeedScreenRouting() = delete;

    static pf::NavigationController *rootStack(pf::ViewController *asking);
    // The asking screen's navigation controller, else the root stack.
    static pf::NavigationController *stackOf(pf::ViewController *asking);
    static void push(pf::ViewController *asking, std::unique_ptr<pf::ViewController> screen);
    // Presented from the asking screen's navigation controller, else from the root stack.
    static void present(pf::ViewController *asking, std::unique_ptr<pf::ViewController> screen);
    static void presentFromRoot(pf::ViewController *asking, std::unique_ptr<pf::ViewController> screen);
    // The full-screen player of the article's first video, without animation; an article
    // without a video opens nothing.
    static void playFirstVideo(const std::shared_ptr<JurvanArticle> &article, pf::ViewController *asking);
    // The column the user last posted to, while it is still one of the user's editable columns.
    static std::shared_ptr<JurvanClip> editableLastPostClip();
};
