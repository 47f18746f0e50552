#pragma once

#include "Core/API/Drafts/JurvanDraftUploadTask.h"

// A forum post sent on to a column: "contrib/confirm" with "clipId", "note", "card", "imageId" and the marked-up "text".
class DraftSendPostToArticleUploadTask : public JurvanDraftUploadTask
{
public:
    // Null unless the draft is of this kind.
    static std::shared_ptr<DraftSendPostToArticleUploadTask> withDraft(const std::shared_ptr<JurvanDraft> &draft)
    {
        return forDraftOfKind<DraftSendPostToArticleUploadTask>(draft, JurvanDraft::PostToArticle);
    }

    std::optional<QVariantMap> parameters() const override;

private:
    friend class JurvanDraftUploadTask;
    explicit DraftSendPostToArticleUploadTask(std::shared_ptr<JurvanDraft> draft);
};
