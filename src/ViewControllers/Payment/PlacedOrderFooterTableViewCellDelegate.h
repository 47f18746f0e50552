/*
 * Separates the buyer's action line from whoever carries out its actions, which finds the order
 * through the cell it is given.
 */
#pragma once

// Only declared, because the cell's header includes this one and the two would otherwise include
// each other.
class PlacedOrderFooterTableViewCell;

// What the buyer's order line reports: one call per action button, with the cell.
class PlacedOrderFooterTableViewCellDelegate
{
public:
    virtual ~PlacedOrderFooterTableViewCellDelegate() = default;

    // These are pure virtual, so an action added here must be handled by each implementer before
    // it compiles.
    virtual void cellDidClickRefundButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickCancelButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickRevertButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickContinueButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickComplainButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickConfirmPayButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickFinishButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickRequestReviewButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickCheckReviewButton(PlacedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickShareButton(PlacedOrderFooterTableViewCell *cell) = 0;
};
