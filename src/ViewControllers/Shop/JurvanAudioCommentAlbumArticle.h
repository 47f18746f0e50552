#pragma once

#include <memory>

class JurvanArticle;
class JurvanAudioComment;

// What the album of a comment's pictures shares: an article made of the comment, titled
// "<commenter>的评论", its text followed by one image marker per picture, each picture sized
// by its id (or its cached copy, or 300 points at the screen's scale), linking to the
// application's download page.
class JurvanAudioCommentAlbumArticle
{
public:
    JurvanAudioCommentAlbumArticle() = delete;

    static std::shared_ptr<JurvanArticle> article(const JurvanAudioComment &comment);
};
