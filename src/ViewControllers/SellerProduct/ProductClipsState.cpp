/*
 * Holds what is known about a product's clips: the application and approval times, the status, the
 * approved and applied lists, and the ids now ticked. A reply is merged into this state, and the
 * text, the submit rule and the selection are worked out from it.
 */
#include "ViewControllers/SellerProduct/ProductClipsState.h"

#include "Core/Model/RecordReader.h"

namespace {

const QString kCodeKey = QStringLiteral("code");

QStringList idsOf(const ProductClip::List &clips)
{
    QStringList ids;
    for (const auto &clip : clips)
        ids.append(clip->clipId);
    return ids;
}

// Only a non-empty list replaces what the screen holds.
std::optional<ProductClip::List> nonEmptyClips(const RecordReader &reader, const QString &key)
{
    // The parse result is tested first, so the array is dereferenced only after the parse
    // succeeded.
    auto clips = ProductClip::clipsWithArray(reader.raw(key));
    if (!clips || reader.array(key)->isEmpty())
        return std::nullopt;
    return clips;
}

} // namespace

bool ProductClipsState::isGoodReply(const QJsonValue &reply)
{
    if (!reply.isObject())
        return false;
    const QJsonObject dictionary = reply.toObject();
    // A missing code counts as success: {} and {"code": 0} pass, while {"code": 5} and {"code":
    // "0"} do not.
    return !dictionary.contains(kCodeKey) || dictionary.value(kCodeKey) == QJsonValue(0);
}

// Times missing from the reply keep their old value, as do missing or empty lists, but the status
// is overwritten each time. The "all" list is only returned, not stored.
std::optional<ProductClip::List> ProductClipsState::applyReply(const QJsonValue &reply)
{
    const RecordReader reader(RecordReader::unchecked(reply));
    if (reader.number(QStringLiteral("applyTime")))
        applyTime = reader.epochWholeSecondsFromMilliseconds(QStringLiteral("applyTime"));
    if (reader.number(QStringLiteral("approveTime")))
        approveTime = reader.epochWholeSecondsFromMilliseconds(QStringLiteral("approveTime"));
    clipStatus = reader.numberToInt(QStringLiteral("status"));
    if (auto approved = nonEmptyClips(reader, QStringLiteral("approved")))
        clipsApproved = *approved;
    if (auto applied = nonEmptyClips(reader, QStringLiteral("clips")))
        clipsApplied = *applied;
    return nonEmptyClips(reader, QStringLiteral("all"));
}

QString ProductClipsState::statusText() const
{
    // The approval time outranks the application time. Approved clips "A" and "B" give "A B"; an
    // approval time without approved clips gives NoClipsText, even if an application time is set.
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
    // Once approved, strictly more than kReapplySeconds must have passed since the application;
    // without a valid application time it stays closed.
    return applyTime.isValid() && applyTime.secsTo(now) > kReapplySeconds;
}

void ProductClipsState::resetSelection()
{
    selectedClips = idsOf(clipStatus == kApprovedStatus ? clipsApproved : clipsApplied);
}

bool ProductClipsState::toggle(const QString &clipId)
{
    // Returns whether the clip is selected afterwards. From ["a", "b"], toggling "a" leaves ["b"]
    // and returns false; toggling it again gives ["b", "a"] and true.
    if (selectedClips.removeAll(clipId) > 0)
        return false;
    selectedClips.append(clipId);
    return true;
}

QString ProductClipsState::applicationProductIds(const QString &productId, const QString &productIds)
{
    return productId.isEmpty() ? productIds : productId;
}
