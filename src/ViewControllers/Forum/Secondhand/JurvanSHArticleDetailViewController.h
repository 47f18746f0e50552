#pragma once

#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanArticle;

namespace pf {
class ActionSheet;
} // namespace pf

// Posted when a second-hand post has been deleted; the object is the deleted JurvanArticle.
inline const QString JurvanSHArticleDetailViewControllerDidDestroyArticleNotification =
    QStringLiteral("JurvanSHArticleDetailViewControllerDidDestroyArticleNotification");

// The page of one second-hand post: the article page with its toolbar buttons closer together,
// no title in the top bar, and a more sheet by the reader's role (report, or delete for role 1).
// A deletion leaves the page open; the feed drops the post on the notification. Registered by
// class name, made plain or with the post.
class JurvanSHArticleDetailViewController : public ArticleDetailViewController
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("JurvanSHArticleDetailViewController");
    static constexpr qreal kLikeButtonX = 12;
    static constexpr qreal kShareButtonGap = 19.5;
    static constexpr qreal kCommentButtonGap = 21;

    explicit JurvanSHArticleDetailViewController(QObject *parent = nullptr);

    void more() override;
    // The sheet now shown; null when none is.
    pf::ActionSheet *moreSheet() const;
    void removeArticle(const std::shared_ptr<JurvanArticle> &article);
    void informArticle(const std::shared_ptr<JurvanArticle> &article);

protected:
    void viewDidLoad() override;
    void layoutToolbarButtons() override;

private:
    QPointer<pf::ActionSheet> m_moreSheet;
};
