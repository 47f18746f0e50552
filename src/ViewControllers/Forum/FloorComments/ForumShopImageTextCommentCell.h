#pragma once

#include "ViewControllers/Forum/ForumDetail/ImageTextCommentCell.h"

// A text or picture comment of a shop or a service provider: the forum's floor, its quote in the
// shops' look ("引用“name”的评论:" on skin "l"). GUI thread.
class ForumShopImageTextCommentCell : public ImageTextCommentCell
{
    Q_OBJECT

public:
    explicit ForumShopImageTextCommentCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

protected:
    void setCommentContent() override;
};
