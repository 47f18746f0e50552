#pragma once

class ArticleTitleView;

// What an article's header tells its page.
class ArticleTitleViewDelegate
{
public:
    virtual ~ArticleTitleViewDelegate() = default;

    // The creator row was tapped.
    virtual void articleTitleViewDidTapCreator(ArticleTitleView *titleView) = 0;
};
