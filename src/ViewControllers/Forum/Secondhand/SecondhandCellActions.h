#pragma once

#include "ViewControllers/Forum/Secondhand/JurvanSHArticleTableViewCellDelegate.h"

#include <QObject>
#include <QPointer>

#include <memory>

class JurvanArticle;
class SecondhandLikes;
class SharableArticleViewController;

namespace pf {
class ActionSheet;
class View;
} // namespace pf

// What the taps on a second-hand card open, for the feed that shows the cards: the author's home
// (not one's own), the comment list (with the keyboard from the comment button), the share panel,
// the post's pictures, the like (SecondhandLikes) and the more sheet by role with its delete and
// report. Every action acts on the post the card showed when it was tapped. GUI thread.
class SecondhandCellActions : public QObject, public JurvanSHArticleTableViewCellDelegate
{
    Q_OBJECT

public:
    static inline const QString ShareTitle = QStringLiteral("分享帖子");

    explicit SecondhandCellActions(SharableArticleViewController &screen);
    ~SecondhandCellActions() override;

    SecondhandLikes *likes() const { return m_likes; }
    // The sheet now shown; null when none is.
    pf::ActionSheet *moreSheet() const;

    void jurvanSHArticleTableViewCellUserAreaTapped(JurvanFSArticleTableViewCell *cell) override;
    void jurvanSHArticleTableViewCellLikeButtonTapped(JurvanFSArticleTableViewCell *cell) override;
    void jurvanSHArticleTableViewCellCommentButtonTapped(JurvanFSArticleTableViewCell *cell) override;
    void jurvanSHArticleTableViewCellShareButtonTapped(JurvanFSArticleTableViewCell *cell) override;
    void jurvanSHArticleTableViewCellMoreButtonTapped(JurvanFSArticleTableViewCell *cell) override;
    void jurvanSHArticleTableViewCellCommentsViewTapped(JurvanFSArticleTableViewCell *cell) override;
    void jurvanSHArticleTableViewCellDidSelectImageAtIndex(JurvanFSArticleTableViewCell *cell, quint64 index) override;

    // The cards in the view that show the post show its like state and counts again.
    static void redrawCards(pf::View *view, const QString &articleId);

private:
    void openComments(const std::shared_ptr<JurvanArticle> &article, bool showsKeyboard);
    void showToast(const QString &text);

    SharableArticleViewController &m_screen;
    SecondhandLikes *m_likes;
    QPointer<pf::ActionSheet> m_moreSheet;
};
