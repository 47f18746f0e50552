#pragma once

#include "Platform/UI/ViewController.h"
#include "ViewControllers/Feed/FeedsViewControllerDelegate.h"
#include "ViewControllers/Feed/JVFeedsSlideView.h"
#include "ViewControllers/Feed/JVFeedsSlideViewDataSource.h"
#include "ViewControllers/Feed/JVFeedsSlideViewDelegate.h"

#include <QPointer>

class JVSDFeedsManager;

// The card content controller of the feed screen (layout bit 1): a stack of pages, one card
// each, that the slide view moves through; the page manager composes them. It turns the screen's
// loading results into reloads and appends and asks the screen for more when the stack reaches
// its end. Taps on cards reach the screen as the manager's notifications. GUI thread.
class CardFlowViewController : public pf::ViewController,
                               public FeedsViewControllerDelegate,
                               public JVFeedsSlideViewDataSource,
                               public JVFeedsSlideViewDelegate
{
    Q_OBJECT

public:
    static constexpr quint64 kVisibleItems = 3;

    explicit CardFlowViewController(QObject *parent = nullptr);
    ~CardFlowViewController() override;

    int sourceType() const { return m_sourceType; }
    JVFeedsSlideView *feedsContainer() const { return m_feedsContainer; }
    JVSDFeedsManager *feedsManager() const { return m_feedsManager; }
    FeedListViewDelegate *delegate() const { return m_delegate; }
    void setArticles(const ArticleList &articles);
    void reloadData();

    // FeedsViewControllerDelegate.
    void feedsViewControllerLoadLocalData(FeedsViewController *screen, const std::optional<ArticleList> &data) override;
    void feedsViewControllerDidRefreshData(FeedsViewController *screen, const QVariantMap &reply) override;
    void feedsViewControllerDidGetMore(FeedsViewController *screen, const QVariantMap &reply) override;
    void feedsViewControllerWillRefresh(FeedsViewController *screen) override;
    void feedsViewControllerDidRemoveArticle(FeedsViewController *screen,
                                             const std::shared_ptr<JurvanArticle> &article) override;
    int layout() const override { return m_layout; }
    void setLayout(int layout) override { m_layout = layout; }
    void setDelegate(FeedListViewDelegate *delegate) override { m_delegate = delegate; }
    pf::ViewController *contentViewController() override { return this; }

    // Slide view.
    quint64 numberOfItemsInSlideView(JVFeedsSlideView *view) override;
    pf::View *slideViewViewForItemAtIndex(JVFeedsSlideView *view, quint64 index, pf::View *reusingView) override;
    std::optional<quint64> numberOfVisibleItemsInSlideView(JVFeedsSlideView *view) override;
    std::optional<double> slideViewItemWidth(JVFeedsSlideView *view) override;
    void willLoadMoreItemsInSlideView(JVFeedsSlideView *view) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void reloadFromStart(const std::optional<ArticleList> &articles);
    static void stopLoadingView();

    int m_layout = 0;
    int m_sourceType = 0;
    QPointer<JVFeedsSlideView> m_feedsContainer;
    JVSDFeedsManager *m_feedsManager = nullptr;
    std::optional<ArticleList> m_articles;
    FeedListViewDelegate *m_delegate = nullptr;
};
