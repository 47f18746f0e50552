#pragma once

#include <QColor>

#include <functional>

namespace pf {
class View;
} // namespace pf

// How toast cards and the toast overlay come and go, each over 0.3 s. Every completion runs one
// event-loop turn after its animation ends, also when another change cut the animation short,
// so that whatever waits on it (the next card, the overlay's removal) is never left waiting.
class JurvanToastTransitions
{
public:
    using Completion = std::function<void()>;

    static constexpr double kFadeDuration = double(0.3f);

    JurvanToastTransitions() = delete;

    static void bounceIn(pf::View *view, const Completion &completion);
    static void bounceOut(pf::View *view, const Completion &completion);
    // Alpha 0 to 1, shown.
    static void fadeIn(pf::View *view, const Completion &completion);
    // Alpha 1 to 0, then hidden at alpha 1.
    static void fadeOut(pf::View *view, const Completion &completion);
    // The background from its present colour to the colour, or to clear.
    static void fadeInBackgroundColor(pf::View *view, const QColor &color, const Completion &completion);
    static void fadeOutBackgroundColor(pf::View *view, const Completion &completion);
};
