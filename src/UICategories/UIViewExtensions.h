#pragma once

#include <functional>

namespace pf {
class View;
} // namespace pf

// Showing and hiding a view with a fade. GUI thread.
class UIViewExtensions
{
public:
    using Completion = std::function<void()>;

    static constexpr double kFadeDuration = double(0.3f);

    UIViewExtensions() = delete;

    // Animated: the view fades in from alpha 0 or out from alpha 1 over kFadeDuration; once the
    // fade has run its course the view is left at alpha 1 with the hidden flag asked for, and
    // the completion runs. A fade interrupted by another change of alpha leaves the view as that
    // change left it and runs no completion. Not animated: the flag is set and the completion
    // runs at once.
    static void setHidden(pf::View *view, bool hidden, bool animated, const Completion &completion = {});
};
