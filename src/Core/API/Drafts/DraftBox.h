#pragma once

#include <QList>

#include <memory>

class JurvanDraft;

// The user's drafts box: the five drafts lists of JurvanAppStatus, one per kind of draft, and
// the one authoritative store of drafts. Every change is written to the draft store at once
// (each list atomically, off the GUI thread, in call order), so a crash or a kill never loses a
// draft, and nothing older ever replaces what the lists hold. Drafts are told apart by their
// ids. GUI thread.
class DraftBox
{
public:
    DraftBox() = delete;

    // The lists in the order allDrafts, articleDrafts, postDrafts, zonePostDrafts, confirmDrafts.
    static QList<std::shared_ptr<JurvanDraft>> allDrafts();
    static bool containsDraft(const std::shared_ptr<JurvanDraft> &draft);
    // Into the list of its kind: an equal draft is replaced in place, else it is appended; on
    // disk when this returns. Nothing for a kind without a list.
    static void fileDraft(const std::shared_ptr<JurvanDraft> &draft);
    // Out of every list.
    static void removeDraft(const std::shared_ptr<JurvanDraft> &draft);
    // Writes the list that holds the draft again (its status, progress or picture ids changed);
    // a draft no list holds is left alone, so a deleted draft never comes back.
    static void storeDraft(const std::shared_ptr<JurvanDraft> &draft);

    // Writes a list again whenever a picture of one of its drafts has been prepared, so the
    // stored draft names its picture file. Once per process.
    static void followPreparedPictures();
    // After the process ended: drafts it was sending or holding back are paused (no task runs
    // for them now; they are sent again only when the user says so), and pictures whose draft
    // file was never written are prepared again from their photo files.
    static void restoreInterruptedDrafts();
};
