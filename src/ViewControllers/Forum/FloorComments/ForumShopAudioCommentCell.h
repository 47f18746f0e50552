#pragma once

#include "ViewControllers/Forum/ForumDetail/AudioCommentCell.h"

// A voice comment of a shop or a service provider: the forum's voice floor, its quote in the
// shops' look ("引用“name”的评论:" on skin "l"). GUI thread.
class ForumShopAudioCommentCell : public AudioCommentCell
{
    Q_OBJECT

public:
    explicit ForumShopAudioCommentCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

protected:
    void setCommentContent() override;
};
