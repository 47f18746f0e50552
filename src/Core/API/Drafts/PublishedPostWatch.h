#pragma once

#include <QObject>
#include <QString>

#include <functional>

class JurvanDraft;

// Tells a post list that a post of the kind it shows has been published: a draft the upload
// queue reports finished (DraftPostFinishedNotification) that the match accepts. The list then
// asks for its first page again, so the user's new post shows without a pull. The editors leave
// once the draft is handed to the queue, so this is how a list hears of it. GUI thread.
class PublishedPostWatch : public QObject
{
public:
    using Match = std::function<bool(const JurvanDraft &draft)>;

    // published runs for every matching draft while the watch lives (it goes with its parent).
    PublishedPostWatch(Match match, std::function<void()> published, QObject *parent);
    ~PublishedPostWatch() override;

    // A forum post.
    static bool isForumPost(const JurvanDraft &draft);
    // A post into that column: an article, a contribution or a forum post sent there.
    static bool isPostInto(const JurvanDraft &draft, const QString &clipId);
};
