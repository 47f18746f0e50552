#pragma once

#include "ViewControllers/Shared/FeedForum/JurvanFFTVCArticleBriefsViewDelegate.h"
#include "ViewControllers/Shared/FeedForum/JurvanFeedForumTableViewCell.h"

#include <QStringList>

#include <memory>

class JurvanArticle;
class JurvanFFArticleTableViewCellDelegate;

// The post row of the feed-style forum, filled from a post: its title, the thumbnail of its
// first picture with "共n张" over it from two pictures on, and its author row, whose two tap areas
// reach the delegate. A post equal to the one shown redraws only its comment count, which the
// post page changes on the very record the list holds.
class JurvanFFArticleTableViewCell : public JurvanFeedForumTableViewCell, public JurvanFFTVCArticleBriefsViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierCommon");

    explicit JurvanFFArticleTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    // Measured once per post, title, picture count and width, without making a row.
    static qreal heightOfArticle(const std::shared_ptr<JurvanArticle> &article, qreal width, const QMarginsF &textInset);

    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    void setArticle(const std::shared_ptr<JurvanArticle> &article);

    JurvanFFArticleTableViewCellDelegate *delegate() const { return m_delegate; }
    void setDelegate(JurvanFFArticleTableViewCellDelegate *delegate) { m_delegate = delegate; }

    // What the row's grid reports for a tapped picture.
    void gridImageTapped(int index, const QStringList &images);

    void articleBriefsViewDidClickCommentArea(JurvanFFTVCArticleBriefsView *view) override;
    void articleBriefsViewDidClickUserArea(JurvanFFTVCArticleBriefsView *view) override;

private:
    std::shared_ptr<JurvanArticle> m_article;
    JurvanFFArticleTableViewCellDelegate *m_delegate = nullptr;
};
