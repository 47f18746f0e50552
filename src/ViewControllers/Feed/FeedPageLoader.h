#pragma once

#include "Core/Config/StartupNotifications.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/Shared/FeedCommon/FeedReply.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class FeedsViewController;
class QTimer;
class WelmRequestOperation;

// How the feed screen fills its feed: the device copy first, the first page and the further
// pages from the server through the API facade (which keeps the cursors and copies), one retry
// against the next API host after a failed first page, then the toast and the device copy.
// Replies reach the screen's content controller. One request is in flight per screen: a new one
// cancels the one it replaces. GUI thread.
class FeedPageLoader : public QObject
{
    Q_OBJECT

public:
    using ArticleList = FeedReply::ArticleList;

    // A first home load that waits for the start-up feed gives up after this long (the start-up
    // call may fail before it delivers a feed).
    static constexpr int kStartupFeedWaitMs = 30000;
    static inline const QString StartupFailedNotification = JurvanAppDelegateDidFailedStartupNotification;
    static inline const QString NetworkErrorEvent = QStringLiteral("network_error");
    static inline const QString NetworkUnreachableText = QStringLiteral("您的网络不可用，请检查网络设置…");
    static inline const QString LoadFailedText = FetchTexts::Failed;

    explicit FeedPageLoader(FeedsViewController &screen);
    ~FeedPageLoader() override;

    // The device copy when there is one, else the first page.
    void firstFill();
    // A first page, unless nobody is signed in.
    void refreshData(bool forced);
    // The first-page request (or the home copy) for the source.
    void refreshDataWithRetry(bool forced);
    // Hands the home copy to the content controller, or refreshes without one.
    void loadLocalUserFeeds();
    // The column's copy, or the selected tag's (which also gives the tag's cursor).
    std::optional<ArticleList> localArticleOfClip();
    void getUserArticlesCallback(const QVariantMap &reply);
    void willLoadMore();
    void getMoreUserArticlesCallback(const QVariantMap &reply);
    void reloadData();

    // Replaces and cancels the request in flight; held weakly.
    void setActiveOperation(const std::shared_ptr<WelmRequestOperation> &operation);
    std::shared_ptr<WelmRequestOperation> activeOperation() const { return m_activeOperation.lock(); }
    void clearOnDismiss();

    bool didRetryLoad() const { return m_didRetryLoad; }
    // The tag feed's cursor: null before a tag reply or the tag's copy gave one.
    QString tagNext() const { return m_tagNext; }
    bool isWaitingForStartupFeed() const { return m_waitTimer != nullptr; }

private:
    void requestColumnFirstPage(const QVariantMap &userInfo);
    void requestColumnNextPage();
    void requestHomeFirstPage(bool forced);
    void waitForStartupFeed();
    void stopWaitingForStartupFeed();
    std::optional<ArticleList> deviceCopy();
    // The toast to show for a failed first page; empty for a success.
    QString failureText(const QVariantMap &reply) const;
    void takeTagNext(const QVariantMap &reply);
    static bool wasCancelled(const QVariantMap &reply);

    FeedsViewController &m_screen;
    QString m_tagNext;
    bool m_didRetryLoad = false;
    std::weak_ptr<WelmRequestOperation> m_activeOperation;
    QPointer<QTimer> m_waitTimer;
};
