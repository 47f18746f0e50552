/*
 * Carries taps on a card's avatar, comment button, expand button and region area to a receiver,
 * which tells cards apart by the pointer passed in.
 */
#pragma once

class EssenceBaseViewTableViewCell;

// What a featured card tells the feed.
class EssenceBaseViewTableViewCellDelegate
{
public:
    virtual ~EssenceBaseViewTableViewCellDelegate() = default;
    virtual void cellDidClickAvatar(EssenceBaseViewTableViewCell *cell) = 0;
    virtual void cellDidClickCommentButton(EssenceBaseViewTableViewCell *cell) = 0;
    virtual void cellDidClickExpandButton(EssenceBaseViewTableViewCell *cell) = 0;
    virtual void cellDidClickRegionArea(EssenceBaseViewTableViewCell *cell) = 0;
};
