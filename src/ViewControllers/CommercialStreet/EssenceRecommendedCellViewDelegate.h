/*
 * Lets a receiver override just the taps it needs, since each method has an empty default body.
 */
#pragma once

class EssenceRecommendedCellView;

// The four taps of a featured card's recommendation block.
class EssenceRecommendedCellViewDelegate
{
public:
    virtual ~EssenceRecommendedCellViewDelegate() = default;
    // The cast to void only keeps the compiler from warning about an unused parameter.
    virtual void cellViewDidClickAvatar(EssenceRecommendedCellView *cellView) { (void)cellView; }
    virtual void cellViewDidClickCommentButton(EssenceRecommendedCellView *cellView) { (void)cellView; }
    virtual void cellViewDidClickExpandButton(EssenceRecommendedCellView *cellView) { (void)cellView; }
    virtual void cellViewDidClickRegionArea(EssenceRecommendedCellView *cellView) { (void)cellView; }
};
