#pragma once

#include "UICommon/Toasts/ScaleKeyframeAnimation.h"

// A card springing out: its own size, scale 0.8, 1.2, then 0.1, over 0.3 s.
class JurvanToastBounceOutAnimation : public ScaleKeyframeAnimation
{
    Q_OBJECT

public:
    static constexpr double kDuration = double(0.3f);

    // A new animation on the view, not started.
    static JurvanToastBounceOutAnimation *animation(pf::View *view);

private:
    explicit JurvanToastBounceOutAnimation(pf::View *view);
};
