#pragma once

#include <QString>
#include <QUrl>

class ForumArticleView;

// What the body view of a forum post tells the post page: every tap, and that the body has been
// shown and measured (contentSize is current by then; a web body that grows later, as its late
// pictures come in, tells it again). A link tapped in an HTML body never loads there: it comes
// here as a web link.
class ForumArticleViewDelegate
{
public:
    virtual ~ForumArticleViewDelegate() = default;

    virtual void forumArticleViewDidTapAvatar(ForumArticleView *view) = 0;
    virtual void forumArticleViewDidTapLikeIcon(ForumArticleView *view) = 0;
    virtual void forumArticleViewDidTapShareIcon(ForumArticleView *view) = 0;
    virtual void forumArticleViewDidTapCommentIcon(ForumArticleView *view) = 0;
    virtual void forumArticleViewDidTapImageId(ForumArticleView *view, const QString &imageId) = 0;
    // A native web-link element.
    virtual void forumArticleViewDidTapURL(ForumArticleView *view, const QString &url) = 0;
    // A native phone element.
    virtual void forumArticleViewDidTapTel(ForumArticleView *view, const QString &tel) = 0;
    virtual void forumArticleViewDidFinishLoad(ForumArticleView *view) = 0;
    virtual void forumArticleViewDidTapGroupProductView(ForumArticleView *view, const QString &productId) = 0;
    // A link the reader tapped in an HTML body, as the page wrote it.
    virtual void forumArticleViewDidTapWebLink(ForumArticleView *view, const QUrl &url) = 0;
};
