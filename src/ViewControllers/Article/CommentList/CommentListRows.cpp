#include "ViewControllers/Article/CommentList/CommentListRows.h"

#include "Core/Model/JurvanAudioComment.h"

void CommentListRows::setComments(const Comments &comments)
{
    m_comments = comments;
    if (m_hasUploadRow)
        m_comments.prepend(m_uploadMarker);
}

std::shared_ptr<JurvanAudioComment> CommentListRows::at(qsizetype row) const
{
    if (row < 0 || row >= m_comments.size())
        return nullptr;
    return m_comments.at(row);
}

std::shared_ptr<JurvanAudioComment> CommentListRows::last() const
{
    return m_comments.isEmpty() ? nullptr : m_comments.last();
}

qsizetype CommentListRows::remove(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // Shared pointers compare by address: an equal comment from a newer reply is not found and
    // gives -1.
    const qsizetype index = m_comments.indexOf(comment);
    if (index >= 0)
        m_comments.removeAt(index);
    return index;
}

bool CommentListRows::addUploadRow()
{
    if (m_hasUploadRow)
        return false;
    m_hasUploadRow = true;
    m_uploadMarker = std::make_shared<JurvanAudioComment>();
    m_uploadMarker->commentText = UploaderMarker;
    m_comments.prepend(m_uploadMarker);
    return true;
}

bool CommentListRows::holdsUploadMarker() const
{
    return m_hasUploadRow && !m_comments.isEmpty() && m_comments.first() == m_uploadMarker;
}

bool CommentListRows::endUploadRow()
{
    // Asked before the flag is cleared, since holdsUploadMarker answers false without it.
    const bool held = holdsUploadMarker();
    m_hasUploadRow = false;
    if (held)
        m_comments.removeFirst();
    return held;
}
