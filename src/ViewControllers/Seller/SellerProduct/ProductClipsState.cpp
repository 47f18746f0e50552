/*
 * Keeps the review state of a column application and the seller's ticks, and derives the header
 * text and the submit permission from them. applyReply() must run before the other answers mean
 * anything, and resetSelection() then copies the reply's columns into the ticks.
 */
#include "ViewControllers/Seller/SellerProduct/ProductClipsState.h"

#include "Core/API/Catalog/ProductClipsReply.h"

namespace {

QStringList idsOf(const ProductClip::List &clips)
{
    QStringList ids;
    for (const auto &clip : clips)
        ids.append(clip->clipId);
    return ids;
}

} // namespace

std::optional<ProductClip::List> ProductClipsState::applyReply(const ProductClipsReply &reply)
{
    // Optional parts missing from a reply leave the earlier value in place; the status is
    // overwritten by each reply.
    if (reply.applyTime)
        applyTime = *reply.applyTime;
    if (reply.approveTime)
        approveTime = *reply.approveTime;
    clipStatus = reply.status;
    if (reply.approved)
        clipsApproved = *reply.approved;
    if (reply.applied)
        clipsApplied = *reply.applied;
    return reply.all;
}

QString ProductClipsState::statusText() const
{
    // An approval time decides first; only without one does a valid application time mean that the
    // review is still running.
    if (approveTime.isValid()) {
        if (isApproved() && !clipsApproved.isEmpty()) {
            QStringList names;
            for (const auto &clip : clipsApproved)
                names.append(clip->clipName);
            return names.join(QLatin1Char(' '));
        }
        return NoClipsText;
    }
    return applyTime.isValid() ? ReviewingText : NoClipsText;
}

bool ProductClipsState::isSubmitOpen(const QDateTime &now) const
{
    if (!isApproved())
        return true;
    // 2592000 seconds are 30 days of 86400. The comparison is strict, so at exactly 30 days it is
    // still closed. Without an approval the method has already answered true.
    return applyTime.isValid() && applyTime.secsTo(now) > kReapplySeconds;
}

void ProductClipsState::resetSelection()
{
    selectedClips = idsOf(clipStatus == kApprovedStatus ? clipsApproved : clipsApplied);
}

bool ProductClipsState::toggle(const QString &clipId)
{
    // Something removed means the column was ticked, so it is now unticked; otherwise it is
    // appended once, which keeps the list free of duplicates.
    if (selectedClips.removeAll(clipId) > 0)
        return false;
    selectedClips.append(clipId);
    return true;
}

QString ProductClipsState::applicationProductIds(const QString &productId, const QString &productIds)
{
    return productId.isEmpty() ? productIds : productId;
}
