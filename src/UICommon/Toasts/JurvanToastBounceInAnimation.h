#pragma once

#include "UICommon/Toasts/ScaleKeyframeAnimation.h"

// A card springing in: scale 0.1, 1.2, 0.8, then its own size, over 0.3 s.
class JurvanToastBounceInAnimation : public ScaleKeyframeAnimation
{
    Q_OBJECT

public:
    static constexpr double kDuration = double(0.3f);

    // A new animation on the view, not started.
    static JurvanToastBounceInAnimation *animation(pf::View *view);

private:
    explicit JurvanToastBounceInAnimation(pf::View *view);
};
