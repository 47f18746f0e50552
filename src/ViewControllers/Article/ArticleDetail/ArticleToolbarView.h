#pragma once

#include "Platform/UI/View.h"

#include <QList>

namespace pf {
class Button;
} // namespace pf

// The toolbar at the bottom of an article page: like, share, comment and more, found by their
// tags. It is opaque: without the phone's blur, a body scrolled under a translucent bar showed
// through it as ghost text. The visible buttons are spread by their number; the like and comment
// buttons carry counts as titles and show the reader's opinion and whether the reader commented.
// The page connects the buttons' actions. GUI thread.
class ArticleToolbarView : public pf::View
{
    Q_OBJECT

public:
    enum Tag { LikeTag = 2103, CommentTag = 2105, ShareTag = 2106, MoreTag = 2110 };

    static constexpr qreal kHeight = 44;
    static constexpr qreal kButtonWidth = 64;
    static inline const QColor LikedTitleColor{231, 76, 60};
    static inline const QColor CommentedTitleColor{52, 152, 219};
    static inline const QColor NoSkinTitleColor{0x4D, 0x4D, 0x4D};

    explicit ArticleToolbarView(const QRectF &frame, QWidget *parent = nullptr);

    pf::Button *likeButton() const { return m_like; }
    pf::Button *shareButton() const { return m_share; }
    pf::Button *commentButton() const { return m_comment; }
    pf::Button *moreButton() const { return m_more; }

    // The x of each visible button, left to right, for 1 to 4 of them; none otherwise.
    static QList<qreal> buttonPositions(int visibleCount);
    // Places the buttons that are not hidden, in the order like, share, comment, more.
    void layoutToolbarButtons();
    // Opinion 1: liked; 0 and -1: not liked (-1 keeps the title colour); other values change
    // nothing. The comment button shows whether the reader commented.
    void resetButtonsWithOpinion(qint32 opinion, bool hasCommented);
    // The count as the title; no title for 0.
    void setLikeCount(qint64 count);
    void setCommentCount(qint64 count);

private:
    pf::Button *makeButton(int tag, qreal x, const QString &imageName);
    static void setCount(pf::Button *button, qint64 count);

    pf::Button *m_like;
    pf::Button *m_share;
    pf::Button *m_comment;
    pf::Button *m_more;
};
