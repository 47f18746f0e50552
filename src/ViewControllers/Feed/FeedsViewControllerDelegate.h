#pragma once

#include <QList>
#include <QVariantMap>

#include <memory>
#include <optional>

class FeedListViewDelegate;
class FeedsViewController;
class JurvanArticle;

namespace pf {
class ViewController;
} // namespace pf

// What every content controller of the feed screen does: it draws the feed the screen loads.
// Replies are the feed reply dictionaries ("data", "error", "next", "userInfo"; FeedReply reads
// them). The screen calls these on the GUI thread.
class FeedsViewControllerDelegate
{
public:
    using ArticleList = QList<std::shared_ptr<JurvanArticle>>;

    virtual ~FeedsViewControllerDelegate() = default;

    // A copy kept on the device (or the start-up feed) as the feed's content; nil or empty gives
    // an empty feed, and the controller may keep showing that it loads.
    virtual void feedsViewControllerLoadLocalData(FeedsViewController *screen, const std::optional<ArticleList> &data) = 0;
    // A first page finished; with "error" it failed and the screen has shown its toast.
    virtual void feedsViewControllerDidRefreshData(FeedsViewController *screen, const QVariantMap &reply) = 0;
    // A further page finished; an empty "data" means nothing more follows.
    virtual void feedsViewControllerDidGetMore(FeedsViewController *screen, const QVariantMap &reply) = 0;
    // The screen starts a refresh by itself: show the pull-to-refresh header as loading.
    virtual void feedsViewControllerWillRefresh(FeedsViewController *screen) = 0;
    // The server deleted the article: drop it and rewrite the device copy of the screen's source.
    virtual void feedsViewControllerDidRemoveArticle(FeedsViewController *screen,
                                                     const std::shared_ptr<JurvanArticle> &article) = 0;

    virtual int layout() const = 0;
    virtual void setLayout(int layout) = 0;
    // The screen, not owned.
    virtual void setDelegate(FeedListViewDelegate *delegate) = 0;
    // The controller itself.
    virtual pf::ViewController *contentViewController() = 0;
};
