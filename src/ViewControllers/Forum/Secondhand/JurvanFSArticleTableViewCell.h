#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "ViewControllers/Forum/Secondhand/JurvanForumStyleTableViewCell.h"
#include "ViewControllers/Forum/Secondhand/JurvanSHArticleTableViewCellDelegate.h"

#include <memory>

class JurvanArticle;

// The card of an article: filled from the record and reporting every tap to its delegate. The
// row height is measured once per record and everything that shapes it (texts, pictures, hot
// comments, width, inset) and then kept.
class JurvanFSArticleTableViewCell : public JurvanForumStyleTableViewCell
{
    Q_OBJECT

public:
    static constexpr quint64 kTitleLines = 2;
    static constexpr quint64 kDetailLines = 3;

    explicit JurvanFSArticleTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    static qreal heightForArticle(const std::shared_ptr<JurvanArticle> &article, qreal width,
                                  const QMarginsF &contentInset);
    // How many rows were measured rather than found kept, since the process began.
    static quint64 measuredCount();

    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    // An equal record leaves the card as it is, except for the like and comment counts: a feed
    // changes those in place on the record it shows, and the card follows.
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    // Shows the record's like and comment state again.
    void refreshCounts();

    JurvanSHArticleTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanSHArticleTableViewCellDelegate *delegate) { m_delegate = delegate; }

    void likeButtonTapped(pf::Control *sender) override;
    void commentButtonTapped(pf::Control *sender) override;
    void shareButtonTapped(pf::Control *sender) override;
    void moreButtonTapped(pf::Control *sender) override;
    void gridImagesViewDidSelectImageAtIndex(JurvanGridImagesView *view, quint64 index) override;
    void userAvatarTapped();
    void commentsViewTapped();

private:
    void addTap(pf::View *view, void (JurvanFSArticleTableViewCell::*action)());
    void fillAuthor(const JurvanArticle &article);

    std::shared_ptr<JurvanArticle> m_article;
    pf::DelegatePointer<JurvanSHArticleTableViewCellDelegate> m_delegate;
};
