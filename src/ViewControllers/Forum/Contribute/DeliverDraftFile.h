#pragma once

#include "Platform/Device/Location.h"

#include <QString>

#include <memory>
#include <optional>

class JurvanDraft;

// The draft a post editor was filled from, and what becomes of it: only a kept draft of this
// application is read; filing the editor's own draft (sent or kept) replaces it in the drafts
// box unless the two are the same draft; discarding the edits deletes it. GUI thread.
class DeliverDraftFile
{
public:
    using DraftPtr = std::shared_ptr<JurvanDraft>;

    // What an editor is filled from when it opens: nothing when asked to start empty, else the
    // post handed in, else the draft handed in, else the kind's last kept draft.
    enum class Opening { Nothing, Post, Draft, LastDraft };
    static Opening openingWork(bool startEmpty, bool hasPost, bool hasDraft);

    static bool isReadable(const DraftPtr &draft, const QString &appId);
    // "latitude,longitude,altitude" with six decimals (0 without a fix), then the place's
    // name when one was found.
    static QString locationText(const std::optional<pf::Location> &location, const QString &placeName);

    const DraftPtr &readDraft() const { return m_readDraft; }
    void setReadDraft(const DraftPtr &draft) { m_readDraft = draft; }
    // Into the drafts box, in place of the draft read; afterwards no draft is read.
    void file(const DraftPtr &made);
    void discard();

private:
    DraftPtr m_readDraft;
};
