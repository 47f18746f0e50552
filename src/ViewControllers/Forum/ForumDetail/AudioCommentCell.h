#pragma once

#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCell.h"

class AudioPlayView;
class RepliedCommentView;

// A voice floor: the play bubble of the clip named by the comment's id, with any quoted comment
// under it. A length that is no number or below 0 shows as 0 seconds. GUI thread.
class AudioCommentCell : public CommentWithReplyTableViewCell
{
    Q_OBJECT

public:
    explicit AudioCommentCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    AudioPlayView *audioPlayView() const { return m_audioPlayView; }
    // Made on first need; null before.
    RepliedCommentView *referenceView() const { return m_referenceView; }

    void setToShopCommentStyle() override;

protected:
    void setCommentContent() override;
    std::optional<qreal> bodyHeight(qreal rowWidth) const override;
    std::optional<qreal> layoutBody(qreal top, qreal rowWidth) override;

private:
    QSizeF quoteSize(qreal rowWidth) const;

    AudioPlayView *m_audioPlayView;
    RepliedCommentView *m_referenceView = nullptr;
};
