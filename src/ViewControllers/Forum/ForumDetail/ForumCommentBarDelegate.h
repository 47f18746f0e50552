#pragma once

#include <memory>

class ForumCommentBar;
class JurvanAudioComment;

// What the comment bar tells the post page.
class ForumCommentBarDelegate
{
public:
    virtual ~ForumCommentBarDelegate() = default;

    // A comment of any kind was accepted by the server; the bar has already reset its draft as
    // the kind asks. The page counts it and shows it.
    virtual void forumCommentBarDidPostComment(ForumCommentBar *bar, const std::shared_ptr<JurvanAudioComment> &comment) = 0;
};
