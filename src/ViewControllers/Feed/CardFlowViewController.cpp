#include "ViewControllers/Feed/CardFlowViewController.h"

#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Status/JurvanCardLoadingView.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/Feed/FeedDeviceCopy.h"
#include "ViewControllers/Feed/FeedListViewDelegate.h"
#include "ViewControllers/Feed/JVFeedsSlideView.h"
#include "ViewControllers/Feed/JVSDFeedsManager.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <algorithm>

CardFlowViewController::CardFlowViewController(QObject *parent) : pf::ViewController(parent) {}

// The shared loading view must leave the pages before they go with this controller's view.
CardFlowViewController::~CardFlowViewController()
{
    stopLoadingView();
}

void CardFlowViewController::stopLoadingView()
{
    JurvanCardLoadingView &loading = JurvanCardLoadingView::sharedInstance();
    loading.stopAnimating();
    loading.removeFromSuperview();
}

void CardFlowViewController::loadView()
{
    m_feedsManager = new JVSDFeedsManager(this);
    m_feedsManager->setSourceType(m_sourceType);
    const QRectF frame = pf::Screen::main().applicationFrame();
    m_feedsContainer = new JVFeedsSlideView(
        QRectF(0, 0, frame.width(), frame.height() - FrameMetrics::kNavigationBarHeight));
    m_feedsContainer->setDataSource(this);
    m_feedsContainer->setDelegate(this);
    m_feedsContainer->setCanLoadMore(true);
    setView(m_feedsContainer);
}

void CardFlowViewController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    m_feedsManager->reloadDataWithSource(m_articles);
}

void CardFlowViewController::setArticles(const ArticleList &articles)
{
    view();
    m_articles = articles;
    m_feedsManager->reloadDataWithSource(m_articles);
}

void CardFlowViewController::reloadData()
{
    view();
    m_feedsManager->setSourceType(m_sourceType);
    m_feedsManager->reloadDataWithSource(m_articles);
    m_feedsContainer->setCanLoadMore(true);
    m_feedsContainer->reloadData();
    m_feedsContainer->scrollToItemAtIndex(0, true);
    stopLoadingView();
}

void CardFlowViewController::reloadFromStart(const std::optional<ArticleList> &articles)
{
    m_feedsManager->setSourceType(m_sourceType);
    m_feedsManager->reloadDataWithSource(articles);
    m_feedsContainer->reloadData();
    m_feedsContainer->scrollToItemAtIndex(0, true);
}

// Content-controller calls.

void CardFlowViewController::feedsViewControllerLoadLocalData(FeedsViewController *, const std::optional<ArticleList> &data)
{
    view();
    reloadFromStart(data);
    m_feedsContainer->setCanLoadMore(true);
    if (data && !data->isEmpty())
        stopLoadingView();
}

// A failed refresh keeps the pages shown; every answer stops the loading view.
void CardFlowViewController::feedsViewControllerDidRefreshData(FeedsViewController *, const QVariantMap &reply)
{
    view();
    if (!FeedReply::hasError(reply)) {
        const std::optional<ArticleList> data = FeedReply::articles(reply);
        reloadFromStart(data);
        if (data && !data->isEmpty())
            m_feedsContainer->setCanLoadMore(true);
    }
    stopLoadingView();
}

// A failed page opens loading more again, so the next arrival at the end retries; an empty one
// ends the feed until the next refresh.
void CardFlowViewController::feedsViewControllerDidGetMore(FeedsViewController *, const QVariantMap &reply)
{
    view();
    const std::optional<ArticleList> data = FeedReply::articlesUnlessFailed(reply);
    if (!data) {
        m_feedsContainer->setCanLoadMore(true);
        return;
    }
    m_feedsContainer->setCanLoadMore(!data->isEmpty());
    if (data->isEmpty())
        return;
    m_feedsManager->appendSource(data);
    m_feedsContainer->reloadData();
}

void CardFlowViewController::feedsViewControllerWillRefresh(FeedsViewController *)
{
    view();
    m_feedsContainer->setCanLoadMore(false);
    if (m_feedsManager->numberOfPage() > 0)
        return;
    m_feedsManager->waitForLoadData();
    m_feedsContainer->reloadData();
}

void CardFlowViewController::feedsViewControllerDidRemoveArticle(FeedsViewController *,
                                                                 const std::shared_ptr<JurvanArticle> &article)
{
    view();
    ArticleList remaining = m_feedsManager->source();
    remaining.removeIf([&article](const std::shared_ptr<JurvanArticle> &entry) {
        return entry == article || (entry && article && *entry == *article);
    });
    if (m_delegate)
        FeedDeviceCopy::rewrite(m_delegate->sourceType(), m_delegate->clip(), remaining);
    m_feedsManager->reloadDataWithSource(remaining);
    m_feedsContainer->reloadData();
    m_feedsContainer->scrollToItemAtIndex(
        std::min(m_feedsContainer->currentItemIndex(), m_feedsContainer->numberOfItems() - 1), true);
}

// Slide view.

quint64 CardFlowViewController::numberOfItemsInSlideView(JVFeedsSlideView *)
{
    return m_feedsManager ? m_feedsManager->numberOfPage() : 0;
}

pf::View *CardFlowViewController::slideViewViewForItemAtIndex(JVFeedsSlideView *, quint64 index, pf::View *reusingView)
{
    return m_feedsManager->loadFeedViewAtIndex(index, reusingView);
}

std::optional<quint64> CardFlowViewController::numberOfVisibleItemsInSlideView(JVFeedsSlideView *)
{
    return kVisibleItems;
}

std::optional<double> CardFlowViewController::slideViewItemWidth(JVFeedsSlideView *)
{
    return FeedScreenMetrics::pageHeight();
}

void CardFlowViewController::willLoadMoreItemsInSlideView(JVFeedsSlideView *view)
{
    view->setCanLoadMore(false);
    if (m_delegate)
        m_delegate->willLoadMore();
}
