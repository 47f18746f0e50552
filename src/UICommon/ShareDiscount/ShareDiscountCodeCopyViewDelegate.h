#pragma once

class ShareDiscountCodeCopyView;

// Decides what the discount-code popup's taps do; the popup never removes itself.
class ShareDiscountCodeCopyViewDelegate
{
public:
    virtual ~ShareDiscountCodeCopyViewDelegate() = default;

    // The dimmed background was tapped.
    virtual void shareDiscountCodeCopyViewWillDismiss(ShareDiscountCodeCopyView *view) = 0;
    // "复制到粘贴板" was tapped.
    virtual void shareDiscountCodeCopyViewWillCopyCode(ShareDiscountCodeCopyView *view) = 0;
};
