#pragma once

class ShareDiscountToastView;

// Decides what the share prompt's taps do; the prompt never removes itself.
class ShareDiscountToastViewDelegate
{
public:
    virtual ~ShareDiscountToastViewDelegate() = default;

    // The dimmed background or the close button was tapped.
    virtual void shareDiscountToastViewShouldDismiss(ShareDiscountToastView *view) = 0;
    // "分享获免单" was tapped.
    virtual void shareDiscountToastViewShouldShare(ShareDiscountToastView *view) = 0;
};
