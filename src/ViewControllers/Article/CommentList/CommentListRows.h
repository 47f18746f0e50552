#pragma once

#include "ViewControllers/Article/CommentList/CommentListRules.h"

#include <QString>

#include <memory>

class JurvanAudioComment;

// The rows of the comment list: the comments shown, and while a reply is being sent, a
// stand-in comment on top that the upload row draws. A new first page keeps the stand-in on
// top. No widgets; GUI thread.
class CommentListRows
{
public:
    using Comments = CommentListRules::Comments;

    // The comment text that marks the upload row's stand-in comment.
    static inline const QString UploaderMarker = QStringLiteral("JVSDCommentListCellUploader");

    const Comments &comments() const { return m_comments; }
    qsizetype count() const { return m_comments.size(); }
    // The comments only: a stand-in shown now is put back on top.
    void setComments(const Comments &comments);
    void append(const Comments &page) { m_comments.append(page); }
    void prepend(const std::shared_ptr<JurvanAudioComment> &comment) { m_comments.prepend(comment); }
    // Nothing for a row out of range.
    std::shared_ptr<JurvanAudioComment> at(qsizetype row) const;
    std::shared_ptr<JurvanAudioComment> last() const;
    // The removed comment's row, or -1 when it was not shown.
    qsizetype remove(const std::shared_ptr<JurvanAudioComment> &comment);

    bool hasUploadRow() const { return m_hasUploadRow; }
    bool isUploadRow(qsizetype row) const { return m_hasUploadRow && row == 0; }
    const std::shared_ptr<JurvanAudioComment> &uploadMarker() const { return m_uploadMarker; }
    // Puts the stand-in on top; answers whether a row was added (false when one is shown).
    bool addUploadRow();
    // Whether the top row is the stand-in (a reload may have dropped it).
    bool holdsUploadMarker() const;
    // Ends the upload row; answers whether the stand-in was on top and is now taken away.
    bool endUploadRow();

private:
    Comments m_comments;
    std::shared_ptr<JurvanAudioComment> m_uploadMarker;
    bool m_hasUploadRow = false;
};
