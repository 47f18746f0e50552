#pragma once

#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"
#include "ViewControllers/Forum/ForumDetail/ImageCommentContentViewDelegate.h"

class ImageCommentContentView;

// A floor of text, pictures or both, with any quoted comment under them. Picture taps reach the
// cell's delegate with the picture's index. GUI thread.
class ImageTextCommentCell : public CommentWithReplyTableViewCell, public ImageCommentContentViewDelegate
{
    Q_OBJECT

public:
    explicit ImageTextCommentCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    ImageCommentContentView *commentContentView() const { return m_commentContentView; }

    void setToShopCommentStyle() override;
    void textImageContentViewDidTapImageAtIndex(ImageCommentContentView *view, int index) override;

protected:
    void setCommentContent() override;
    std::optional<qreal> bodyHeight(qreal rowWidth) const override;
    std::optional<qreal> layoutBody(qreal top, qreal rowWidth) override;

private:
    ImageCommentContentView *m_commentContentView;
};
