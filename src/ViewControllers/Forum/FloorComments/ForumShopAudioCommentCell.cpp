/*
 * Lets the base voice cell fill the comment first, then restyles the result in the shops' look.
 */
#include "ViewControllers/Forum/FloorComments/ForumShopAudioCommentCell.h"

ForumShopAudioCommentCell::ForumShopAudioCommentCell(const QString &reuseIdentifier, QWidget *parent)
    : AudioCommentCell(reuseIdentifier, parent)
{
}

void ForumShopAudioCommentCell::setCommentContent()
{
    AudioCommentCell::setCommentContent();
    setToShopCommentStyle();
}
