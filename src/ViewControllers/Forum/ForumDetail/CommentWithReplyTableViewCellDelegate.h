#pragma once

class CommentWithReplyTableViewCell;

// What a floor cell reports to its page: taps on a picture of the body (its index in the
// comment's pictures), a long press on the row and taps on the author's avatar.
class CommentWithReplyTableViewCellDelegate
{
public:
    virtual ~CommentWithReplyTableViewCellDelegate() = default;

    virtual void commentListCellDidTapImageAtIndex(CommentWithReplyTableViewCell *cell, int index) = 0;
    virtual void commentListCellLongPressed(CommentWithReplyTableViewCell *cell) = 0;
    virtual void commentListCellDidTapAvatar(CommentWithReplyTableViewCell *cell) = 0;
};
