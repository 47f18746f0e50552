#pragma once

#include <QString>

#include <functional>
#include <optional>

// Drafts whose post request may have reached the server, kept in the draft folder (a file per
// draft, written atomically, in call order after the drafts lists) from before the request leaves
// until its outcome is known. A draft that has a mark is looked for among the user's own posts
// before it is sent again. Any kind of draft. GUI thread only.
class DraftPostingMarks
{
public:
    struct Mark {
        QString draftId;
        QString userId; // who sent it: only his own posts can hold it
        // The newest of his own posts of the draft's list before the first send ("" for none):
        // the post is looked for above it.
        QString postedAfterId;
    };

    DraftPostingMarks() = delete;

    // `written` hears, on the main queue, whether the mark is on disk (and with it every drafts
    // list saved before); false at once for a draft id that cannot name a file.
    static void keep(const Mark &mark, std::function<void(bool written)> written);
    // The outcome is known (published, refused) or the draft is gone.
    static void remove(const QString &draftId);
    static std::optional<Mark> find(const QString &draftId);

private:
    static QString pathOf(const QString &draftId);
};
