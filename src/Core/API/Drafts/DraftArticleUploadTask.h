#pragma once

#include "Core/API/Drafts/JurvanDraftUploadTask.h"

// An article for a column the user may edit: "clip/post" with "clipId", "card", "imageId" and the marked-up "text".
class DraftArticleUploadTask : public JurvanDraftUploadTask
{
public:
    // Null unless the draft is of this kind.
    static std::shared_ptr<DraftArticleUploadTask> withDraft(const std::shared_ptr<JurvanDraft> &draft)
    {
        return forDraftOfKind<DraftArticleUploadTask>(draft, JurvanDraft::Article);
    }

    std::optional<QVariantMap> parameters() const override;

private:
    friend class JurvanDraftUploadTask;
    explicit DraftArticleUploadTask(std::shared_ptr<JurvanDraft> draft);
};
