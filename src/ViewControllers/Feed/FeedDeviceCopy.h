#pragma once

#include <QList>

#include <memory>

class JurvanArticle;
class JurvanClip;

// The device copy of a feed that a deletion rewrites: the home feed's "user_feeds" in the feeds
// folder, a column's "clip_<id>_articles" in the clips folder; the liked list keeps none.
class FeedDeviceCopy
{
public:
    FeedDeviceCopy() = delete;

    // The path for the screen's source type (0 home, 1 column); null for any other source.
    static QString pathFor(int sourceType, const std::shared_ptr<JurvanClip> &clip);
    // Archived in the background, after any earlier write to the same file.
    static void rewrite(int sourceType, const std::shared_ptr<JurvanClip> &clip,
                        const QList<std::shared_ptr<JurvanArticle>> &articles);
};
