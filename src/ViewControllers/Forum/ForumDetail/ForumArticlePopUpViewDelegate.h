/*
 * Carries the post menu's taps to whoever hosts the menu. The methods are pure virtual, so a host
 * has to answer all seven; four pass a bool, while block, inform and delete pass only the view,
 * which tells a host which menu was tapped.
 */
#pragma once

class ForumArticlePopUpView;

// The post menu's taps. The toggling items report their new selected state.
class ForumArticlePopUpViewDelegate
{
public:
    virtual ~ForumArticlePopUpViewDelegate() = default;

    virtual void forumArticlePopUpViewDidTapAuthorButton(ForumArticlePopUpView *view, bool selected) = 0;
    virtual void forumArticlePopUpViewDidTapSortButton(ForumArticlePopUpView *view, bool selected) = 0;
    virtual void forumArticlePopUpViewDidTapLikeButton(ForumArticlePopUpView *view, bool selected) = 0;
    virtual void forumArticlePopUpViewDidTapBlockButton(ForumArticlePopUpView *view) = 0;
    virtual void forumArticlePopUpViewDidTapInformButton(ForumArticlePopUpView *view) = 0;
    virtual void forumArticlePopUpViewDidTapDeleteButton(ForumArticlePopUpView *view) = 0;
    virtual void forumArticlePopUpViewDidTapTransactionButton(ForumArticlePopUpView *view, bool selected) = 0;
};
