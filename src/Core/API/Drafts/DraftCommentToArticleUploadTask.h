#pragma once

#include "Core/API/Drafts/JurvanDraftUploadTask.h"

// A comment to an article kept as a draft. Its kind has no server call here: started, it reports that it cannot send.
class DraftCommentToArticleUploadTask : public JurvanDraftUploadTask
{
public:
    // Null unless the draft is of this kind.
    static std::shared_ptr<DraftCommentToArticleUploadTask> withDraft(const std::shared_ptr<JurvanDraft> &draft)
    {
        return forDraftOfKind<DraftCommentToArticleUploadTask>(draft, JurvanDraft::CommentToArticle);
    }

private:
    friend class JurvanDraftUploadTask;
    explicit DraftCommentToArticleUploadTask(std::shared_ptr<JurvanDraft> draft) : JurvanDraftUploadTask(std::move(draft)) {}
};
