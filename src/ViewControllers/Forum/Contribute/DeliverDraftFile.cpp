/*
 * Picks what an editor is filled from, formats its location text, and keeps the drafts box in step
 * with the draft that was read. That draft is the only state: file and discard both act on it and
 * then clear it, so a second discard removes nothing until setReadDraft is called again.
 */
#include "ViewControllers/Forum/Contribute/DeliverDraftFile.h"

#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/Model/JurvanDraft.h"

bool DeliverDraftFile::isReadable(const DraftPtr &draft, const QString &appId)
{
    return draft && draft->appId == appId && draft->postStatus == DraftPostStatus::Kept;
}

DeliverDraftFile::Opening DeliverDraftFile::openingWork(bool startEmpty, bool hasPost, bool hasDraft)
{
    if (startEmpty)
        return Opening::Nothing;
    if (hasPost)
        return Opening::Post;
    return hasDraft ? Opening::Draft : Opening::LastDraft;
}

QString DeliverDraftFile::locationText(const std::optional<pf::Location> &location, const QString &placeName)
{
    const pf::Location where = location.value_or(pf::Location());
    QString text = QStringLiteral("%1,%2,%3")
                       .arg(where.latitude, 0, 'f', 6)
                       .arg(where.longitude, 0, 'f', 6)
                       .arg(where.altitude, 0, 'f', 6);
    if (!placeName.isEmpty())
        text += QLatin1Char(',') + placeName;
    return text;
}

void DeliverDraftFile::file(const DraftPtr &made)
{
    DraftBox::fileDraft(made);
    // The drafts are compared by their own equality, not by pointer, so a separate object equal to
    // the one just filed is not removed from the box.
    if (m_readDraft && !(*m_readDraft == *made))
        DraftBox::removeDraft(m_readDraft);
    m_readDraft = nullptr;
}

void DeliverDraftFile::discard()
{
    if (m_readDraft)
        DraftBox::removeDraft(m_readDraft);
    m_readDraft = nullptr;
}
