/*
 * Fills a text or picture comment through the base cell, then puts the shops' look on the result.
 */
#include "ViewControllers/Forum/FloorComments/ForumShopImageTextCommentCell.h"

ForumShopImageTextCommentCell::ForumShopImageTextCommentCell(const QString &reuseIdentifier, QWidget *parent)
    : ImageTextCommentCell(reuseIdentifier, parent)
{
}

void ForumShopImageTextCommentCell::setCommentContent()
{
    ImageTextCommentCell::setCommentContent();
    setToShopCommentStyle();
}
