/*
 * Keeps the column, its id and the sub-column in step while an editor chooses them or a draft is
 * restored.
 */
#include "ViewControllers/Shared/Pickers/DeliverColumnChoice.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"

#include <algorithm>

namespace {

// An absent list of sub-columns is treated like an empty one.
QList<std::shared_ptr<JurvanClipTag>> tagsOf(const JurvanClip &clip)
{
    return clip.tags.value_or(QList<std::shared_ptr<JurvanClipTag>>());
}

} // namespace

void DeliverColumnChoice::setClip(const ClipPtr &clip)
{
    // Compares the pointers, not the ids, so setting the same object again keeps an id given
    // through setClipId.
    if (clip == m_clip)
        return;
    m_clip = clip;
    if (clip)
        m_clipId = clip->clipId;
}

bool DeliverColumnChoice::offerFirstTag()
{
    if (!m_clip || tagsOf(*m_clip).isEmpty())
        return false;
    // The answer counts all sub-columns, the offer only valid ones: with two sub-columns and
    // neither valid, the sub-column becomes null and the answer is still true.
    const auto valid = m_clip->validTags().value_or(QList<TagPtr>());
    m_tag = valid.isEmpty() ? nullptr : valid.first();
    return true;
}

DeliverColumnChoice::Restored DeliverColumnChoice::restore(const QString &clipId, const QString &clipTagId, const ClipList &columns)
{
    // An empty or unknown id leaves the earlier column in place, and the sub-column is then looked
    // up in that one.
    if (!clipId.isEmpty())
        if (auto column = columnWithId(columns, clipId)) {
            m_clipId = column->clipId;
            m_clip = column;
        }
    if (m_clipId.isEmpty() || !m_clip)
        return Restored::Nothing;
    const auto tags = tagsOf(*m_clip);
    const auto match =
        std::find_if(tags.cbegin(), tags.cend(), [&clipTagId](const auto &tag) { return tag && tag->tagId == clipTagId; });
    // The sub-column held before stays untouched when the draft's is not found.
    if (match == tags.cend())
        return Restored::Column;
    m_tag = *match;
    return Restored::ColumnAndTag;
}

DeliverColumnChoice::TagPick DeliverColumnChoice::tagPick() const
{
    if (!m_clip)
        return TagPick::NeedsColumn;
    return tagsOf(*m_clip).isEmpty() ? TagPick::NothingToPick : TagPick::Pick;
}

DeliverColumnChoice::ClipPtr DeliverColumnChoice::columnWithId(const ClipList &columns, const QString &clipId)
{
    const auto found =
        std::find_if(columns.cbegin(), columns.cend(), [&clipId](const auto &clip) { return clip && clip->clipId == clipId; });
    return found == columns.cend() ? nullptr : *found;
}
