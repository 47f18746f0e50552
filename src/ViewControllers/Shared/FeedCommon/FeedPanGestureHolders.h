#pragma once

namespace pf {
class PanGestureRecognizer;
} // namespace pf

// Who holds the process-wide pan recogniser PANGESTURE_FEEDVIEW. Feed containers publish their
// swipe-back pan when their view loads and withdraw it when they go; withdrawing gives the
// reference back to the holder before (a container still on the stack, or the drawer), instead of
// clearing it while that holder's pan is still in use. GUI thread.
class FeedPanGestureHolders
{
public:
    FeedPanGestureHolders() = delete;

    static void publish(pf::PanGestureRecognizer *recognizer);
    // Null withdraws whatever recogniser has gone in the meantime.
    static void withdraw(pf::PanGestureRecognizer *recognizer);
};
