#pragma once

#include <memory>

namespace pf {
class ViewController;
} // namespace pf

// The content controller of a feed screen by the layout bits: bit 1 the card flow, else bit 2 the
// list, else bit 4 the image waterfall; none for a value without these bits.
class FeedContentControllers
{
public:
    FeedContentControllers() = delete;

    static std::unique_ptr<pf::ViewController> make(int layoutType);
    // Whether the controller is the one the layout bits ask for.
    static bool fits(const pf::ViewController *controller, int layoutType);
};
