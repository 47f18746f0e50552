#pragma once

class JurvanNewMessagesTableViewCell;

// Told when the sender's avatar of a message-centre row is tapped.
class JurvanNewMessagesTableViewCellDelegate
{
public:
    virtual ~JurvanNewMessagesTableViewCellDelegate() = default;

    virtual void messagesCommentTableViewCellDidClickImageView(JurvanNewMessagesTableViewCell *cell) { (void)cell; }
};
