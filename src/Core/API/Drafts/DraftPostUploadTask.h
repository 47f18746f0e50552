#pragma once

#include "Core/API/Drafts/JurvanDraftUploadTask.h"

// A forum post: "contrib/post" with the picture ids joined by ";" as "image", the plain content as "text" and the share targets as "targets".
class DraftPostUploadTask : public JurvanDraftUploadTask
{
public:
    // Null unless the draft is of this kind.
    static std::shared_ptr<DraftPostUploadTask> withDraft(const std::shared_ptr<JurvanDraft> &draft)
    {
        return forDraftOfKind<DraftPostUploadTask>(draft, JurvanDraft::Post);
    }

    std::optional<QVariantMap> parameters() const override;

private:
    friend class JurvanDraftUploadTask;
    explicit DraftPostUploadTask(std::shared_ptr<JurvanDraft> draft);
};
