#pragma once

#include "Platform/UI/View.h"

#include <QPointer>

#include <memory>

class ForumArticleView;
class JurvanArticle;

// The post page's table header: the holder of a received banner on top (only when the
// application shows ads; 0 high until a banner arrives), the post's body (ForumArticleView)
// below it. The page sizes the header from the body's height and the holder's.
class ForumArticleTableHeaderView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kBannerHeight = 50;

    explicit ForumArticleTableHeaderView(QWidget *parent = nullptr);

    pf::View *adContainerView() const { return m_adContainerView; }
    // The post's body, made on first use, the screen's width.
    ForumArticleView *articleView();
    const std::shared_ptr<JurvanArticle> &article() const { return m_article; }
    // Keeps the post and gives it to the body, which shows it afresh.
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    // Puts the banner into the holder, the screen's width and 50 high.
    void addAdBanner(pf::View *banner);
    qreal adHeight() const;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanArticle> m_article;
    QPointer<pf::View> m_adContainerView;
    QPointer<ForumArticleView> m_articleView;
};
