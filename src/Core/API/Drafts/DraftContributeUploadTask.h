#pragma once

#include "Core/API/Drafts/JurvanDraftUploadTask.h"

// A contribution to a column: "clip/post" with the column under "target", "card", "imageId" and the marked-up "text".
class DraftContributeUploadTask : public JurvanDraftUploadTask
{
public:
    // Null unless the draft is of this kind.
    static std::shared_ptr<DraftContributeUploadTask> withDraft(const std::shared_ptr<JurvanDraft> &draft)
    {
        return forDraftOfKind<DraftContributeUploadTask>(draft, JurvanDraft::Contribute);
    }

    std::optional<QVariantMap> parameters() const override;

private:
    friend class JurvanDraftUploadTask;
    explicit DraftContributeUploadTask(std::shared_ptr<JurvanDraft> draft);
};
