/*
 * Stacks an optional banner holder above the post's body. The holder exists only if ads were on at
 * construction, and its frame height, read through adHeight(), is what pushes the body down in
 * layoutSubviews().
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticleTableHeaderView.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleView.h"

ForumArticleTableHeaderView::ForumArticleTableHeaderView(QWidget *parent) : pf::View(parent)
{
    setUserInteractionEnabled(true);
    if (WelmAppInfoManager::defaultManager().showAd()) {
        m_adContainerView = new pf::View(QRectF(), this);
        m_adContainerView->setBackgroundColor(Qt::transparent);
    }
}

ForumArticleView *ForumArticleTableHeaderView::articleView()
{
    if (!m_articleView) {
        m_articleView = new ForumArticleView(QRectF(0, 0, pf::Screen::main().applicationFrame().width(), 0), this);
        m_articleView->setArticle(m_article);
    }
    return m_articleView;
}

void ForumArticleTableHeaderView::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    m_article = article;
    // On first use articleView() has already given the new body this post, and the body ignores
    // the second call because it gets the same pointer.
    articleView()->setArticle(article);
}

void ForumArticleTableHeaderView::addAdBanner(pf::View *banner)
{
    if (!m_adContainerView || !banner)
        return;
    const qreal width = pf::Screen::main().applicationFrame().width();
    m_adContainerView->addSubview(banner);
    banner->setFrame(QRectF(0, 0, width, kBannerHeight));
    m_adContainerView->setFrame(QRectF(0, 0, width, kBannerHeight));
    // The holder has just grown from 0 to 50, so the body must move down.
    setNeedsLayout();
}

qreal ForumArticleTableHeaderView::adHeight() const
{
    return m_adContainerView ? m_adContainerView->frame().height() : 0;
}

void ForumArticleTableHeaderView::layoutSubviews()
{
    if (!m_articleView)
        return;
    const qreal top = adHeight();
    // With a banner, a header 650 high puts the body at 50 and makes it 600 high.
    m_articleView->setFrame(QRectF(m_articleView->frame().x(), top, bounds().width(), bounds().height() - top));
}
