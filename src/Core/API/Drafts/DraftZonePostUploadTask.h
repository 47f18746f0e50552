#pragma once

#include "Core/API/Drafts/JurvanDraftUploadTask.h"

// A zone post kept as a draft. Its kind has no server call here: started, it reports that it cannot send.
class DraftZonePostUploadTask : public JurvanDraftUploadTask
{
public:
    // Null unless the draft is of this kind.
    static std::shared_ptr<DraftZonePostUploadTask> withDraft(const std::shared_ptr<JurvanDraft> &draft)
    {
        return forDraftOfKind<DraftZonePostUploadTask>(draft, JurvanDraft::ZonePost);
    }

private:
    friend class JurvanDraftUploadTask;
    explicit DraftZonePostUploadTask(std::shared_ptr<JurvanDraft> draft) : JurvanDraftUploadTask(std::move(draft)) {}
};
