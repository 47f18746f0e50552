#include "ViewControllers/Feed/FeedPageLoader.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryUserCentre.h"
#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/API/Feeds/JurvanSDLibraryLegacyFeeds.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/View.h"
#include "UIUtils/JVSDUtilitiesSystem.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Feed/FeedNetworkErrorEvent.h"
#include "ViewControllers/Feed/FeedsViewController.h"

#include <QTimer>

namespace {

constexpr qint32 kStartupCallRunning = 1;
constexpr qint32 kStartupEndedWithoutFeed = 3;

bool hasLayoutBit(int layout, int bit)
{
    return (layout & bit) != 0;
}

} // namespace

FeedPageLoader::FeedPageLoader(FeedsViewController &screen) : QObject(&screen), m_screen(screen) {}

FeedPageLoader::~FeedPageLoader()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void FeedPageLoader::firstFill()
{
    if (m_screen.clipHasNewData()) {
        refreshData(true);
        return;
    }
    const std::optional<ArticleList> copy = deviceCopy();
    if (!copy) {
        refreshData(false);
        return;
    }
    if (auto *content = m_screen.contentController())
        content->feedsViewControllerLoadLocalData(&m_screen, copy);
}

// The home feed held in memory counts as no copy while it is empty: the facade keeps one list
// for "never loaded" and "loaded empty".
std::optional<FeedPageLoader::ArticleList> FeedPageLoader::deviceCopy()
{
    switch (m_screen.sourceType()) {
    case FeedsViewController::ColumnFeed:
        return localArticleOfClip();
    case FeedsViewController::HomeFeed: {
        ArticleList home = JurvanSDLibraryLegacyFeeds::getLocalUserArticles();
        return home.isEmpty() ? std::nullopt : std::optional<ArticleList>(home);
    }
    default:
        return std::nullopt;
    }
}

// A column is anybody's to read; only the home and liked feeds need someone signed in. A refresh
// that asks nothing still ends, on a later turn (the pull that started it is still settling),
// with the device copy, so no spinner is left turning.
void FeedPageLoader::refreshData(bool forced)
{
    const bool isColumn = m_screen.sourceType() == FeedsViewController::ColumnFeed || !m_screen.selectedTagId().isNull();
    if (!isColumn && !JurvanSDLibraryAccount::getCurrentUser()) {
        pf::MainQueue::post(this, [this] { getUserArticlesCallback({}); });
        return;
    }
    if (auto *content = m_screen.contentController())
        content->feedsViewControllerWillRefresh(&m_screen);
    setActiveOperation(nullptr);
    refreshDataWithRetry(forced);
}

void FeedPageLoader::refreshDataWithRetry(bool forced)
{
    const QVariantMap userInfo = FeedReply::userInfo(forced);
    const QString clipId = m_screen.clipId();
    QPointer<FeedPageLoader> self(this);
    if (!m_screen.selectedTagId().isNull()) {
        setActiveOperation(JurvanSDLibraryFeeds::getClipArticlesWithTagId(
            m_screen.selectedTagId(), clipId, QStringLiteral(""), userInfo, [self](const QVariantMap &reply) {
                if (!self)
                    return;
                self->takeTagNext(reply);
                self->getUserArticlesCallback(reply);
            }));
        return;
    }
    switch (m_screen.sourceType()) {
    case FeedsViewController::LikedArticles:
        setActiveOperation(JurvanSDLibraryUserCentre::getMyLikedArticlesWithUserInfo(
            userInfo, [self](const QVariantMap &reply) {
                if (self)
                    self->getUserArticlesCallback(reply);
            }));
        break;
    case FeedsViewController::ColumnFeed:
        requestColumnFirstPage(userInfo);
        break;
    case FeedsViewController::HomeFeed:
        requestHomeFirstPage(forced);
        break;
    default:
        break;
    }
}

void FeedPageLoader::requestColumnFirstPage(const QVariantMap &userInfo)
{
    const QString clipId = m_screen.clipId();
    const int layout = m_screen.layoutType();
    auto callback = [this](const QVariantMap &reply) { getUserArticlesCallback(reply); };
    if (hasLayoutBit(layout, FeedsViewController::ImageFlowLayout))
        setActiveOperation(JurvanSDLibraryLegacyFeeds::getClipImagesWithClipTarget(clipId, this, callback, userInfo));
    else if (hasLayoutBit(layout, FeedsViewController::ImageCellsLayout))
        setActiveOperation(JurvanSDLibraryLegacyFeeds::getClipImageArticleswithClip(clipId, this, callback, userInfo));
    else
        setActiveOperation(JurvanSDLibraryLegacyFeeds::getClipArticleswithClip(clipId, this, callback, userInfo));
}

void FeedPageLoader::requestHomeFirstPage(bool forced)
{
    const qint32 state = JurvanAppStatus::sharedInstance().feedsFetchIngState;
    if (!forced && state != kStartupEndedWithoutFeed) {
        if (m_screen.observeFeedNotification() && state == kStartupCallRunning)
            waitForStartupFeed();
        else
            loadLocalUserFeeds();
        return;
    }
    QPointer<FeedPageLoader> self(this);
    const QVariantMap userInfo = FeedReply::userInfo(forced);
    setActiveOperation(JurvanSDLibraryFeeds::getUserFeedsOffset(QStringLiteral(""), [self, userInfo](QVariantMap reply) {
        if (!self)
            return;
        reply.insert(FeedReply::UserInfoKey, userInfo);
        self->getUserArticlesCallback(reply);
    }));
}

// The wait ends with the start-up feed, with the start-up call's failure, or after a time limit,
// so that a start-up call that fails early never leaves the feed loading for ever.
void FeedPageLoader::waitForStartupFeed()
{
    stopWaitingForStartupFeed();
    auto &center = pf::NotificationCenter::defaultCenter();
    auto load = [this](const pf::Notification &) { loadLocalUserFeeds(); };
    center.addObserver(this, FeedsViewController::StartupFeedCompletedNotification, load);
    center.addObserver(this, StartupFailedNotification, load);
    m_waitTimer = new QTimer(this);
    m_waitTimer->setSingleShot(true);
    connect(m_waitTimer, &QTimer::timeout, this, [this] { loadLocalUserFeeds(); });
    m_waitTimer->start(kStartupFeedWaitMs);
}

void FeedPageLoader::stopWaitingForStartupFeed()
{
    auto &center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, FeedsViewController::StartupFeedCompletedNotification);
    center.removeObserver(this, StartupFailedNotification);
    delete m_waitTimer;
}

void FeedPageLoader::loadLocalUserFeeds()
{
    stopWaitingForStartupFeed();
    ArticleList home = JurvanSDLibraryLegacyFeeds::getLocalUserArticles();
    if (home.isEmpty()) {
        refreshData(true);
        return;
    }
    if (auto *content = m_screen.contentController())
        content->feedsViewControllerLoadLocalData(&m_screen, home);
}

std::optional<FeedPageLoader::ArticleList> FeedPageLoader::localArticleOfClip()
{
    const auto clip = m_screen.clip();
    const QString clipId = m_screen.clipId();
    if (clip && clip->tags && !clip->tags->isEmpty() && !m_screen.selectedTagId().isEmpty()) {
        const QVariantMap copy = JurvanSDLibraryLegacyFeeds::getLocalTagClipArticlesWithTagId(m_screen.selectedTagId(), clipId);
        m_tagNext = copy.value(FeedReply::NextKey).toString();
        return FeedReply::articles(copy);
    }
    return JurvanSDLibraryLegacyFeeds::getLocalClipArticlesWithClipId(clipId);
}

// A request this screen cancelled (replaced by a newer one, or left behind) has nothing to say.
bool FeedPageLoader::wasCancelled(const QVariantMap &reply)
{
    const QVariant error = reply.value(FeedReply::ErrorKey);
    return error.userType() == qMetaTypeId<pf::Error>() && WelmURLError::isCancellation(error.value<pf::Error>());
}

void FeedPageLoader::getUserArticlesCallback(const QVariantMap &reply)
{
    m_screen.restoreRefreshButton();
    if (wasCancelled(reply))
        return;
    pf::View *view = m_screen.viewIfLoaded();
    if (!JVSDUtilitiesSystem::isExistedTopsideWindow(view))
        return;
    if (!UtilHelper::isNetWorkReachabled()) {
        JVSDUtilitiesToast::showToastInView(view, NetworkUnreachableText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityTop);
        m_didRetryLoad = false;
    } else if (!FeedReply::hasError(reply)) {
        m_didRetryLoad = false;
    } else if (!m_didRetryLoad) {
        // Once, silently, against the next host; the content controller waits for the retry.
        JurvanHttpClient::sharedClient().exchangeHost();
        refreshDataWithRetry(FeedReply::isForced(reply));
        m_didRetryLoad = true;
        return;
    } else {
        m_didRetryLoad = false;
        JVSDUtilitiesToast::showToastInView(view, failureText(reply), JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityTop);
    }
    // With data (its own, or the device copy in its place) the reply reaches the content
    // controller as a success.
    QVariantMap amended = reply;
    if (!amended.contains(FeedReply::DataKey)) {
        std::optional<ArticleList> copy;
        if (m_screen.sourceType() == FeedsViewController::HomeFeed)
            copy = JurvanSDLibraryLegacyFeeds::getSavedUserArticles();
        else if (m_screen.sourceType() == FeedsViewController::ColumnFeed)
            copy = localArticleOfClip();
        if (copy)
            amended.insert(FeedReply::DataKey, FeedReply::dataValue(*copy));
    }
    if (amended.contains(FeedReply::DataKey))
        amended.remove(FeedReply::ErrorKey);
    if (auto *content = m_screen.contentController())
        content->feedsViewControllerDidRefreshData(&m_screen, amended);
}

QString FeedPageLoader::failureText(const QVariantMap &reply) const
{
    const QVariant error = reply.value(FeedReply::ErrorKey);
    if (error.userType() == qMetaTypeId<pf::Error>()) {
        FeedNetworkErrorEvent::send(error.value<pf::Error>());
        return LoadFailedText;
    }
    // The server's own message: a text (or a number's text).
    const QString message = JurvanAPIUtil::stringOrNilOfData(QJsonValue::fromVariant(error));
    return message.isNull() ? LoadFailedText : message;
}

void FeedPageLoader::takeTagNext(const QVariantMap &reply)
{
    const QVariant next = reply.value(FeedReply::NextKey);
    m_tagNext = next.isValid() ? next.toString() : QString();
}

void FeedPageLoader::willLoadMore()
{
    QPointer<FeedPageLoader> self(this);
    if (!m_screen.selectedTagId().isNull()) {
        setActiveOperation(JurvanSDLibraryFeeds::getClipArticlesWithTagId(
            m_screen.selectedTagId(), m_screen.clipId(), m_tagNext, QVariant(), [self](const QVariantMap &reply) {
                if (!self)
                    return;
                self->takeTagNext(reply);
                self->getMoreUserArticlesCallback(reply);
            }));
        return;
    }
    auto callback = [this](const QVariantMap &reply) { getMoreUserArticlesCallback(reply); };
    switch (m_screen.sourceType()) {
    case FeedsViewController::ColumnFeed:
        requestColumnNextPage();
        break;
    case FeedsViewController::HomeFeed:
        setActiveOperation(JurvanSDLibraryLegacyFeeds::getMoreUserArticleswithTarget(this, callback));
        break;
    case FeedsViewController::LikedArticles:
        setActiveOperation(JurvanSDLibraryUserCentre::getMoreMyLikedArticlesWithUserInfo(
            QVariant(), [self](const QVariantMap &reply) {
                if (self)
                    self->getMoreUserArticlesCallback(reply);
            }));
        break;
    default:
        break;
    }
}

void FeedPageLoader::requestColumnNextPage()
{
    const QString clipId = m_screen.clipId();
    const int layout = m_screen.layoutType();
    auto callback = [this](const QVariantMap &reply) { getMoreUserArticlesCallback(reply); };
    if (hasLayoutBit(layout, FeedsViewController::ImageFlowLayout))
        setActiveOperation(JurvanSDLibraryLegacyFeeds::getMoreClipImagesWithClip(clipId, this, callback, QVariant()));
    else if (hasLayoutBit(layout, FeedsViewController::ImageCellsLayout))
        setActiveOperation(
            JurvanSDLibraryLegacyFeeds::getMoreClipImageArticleswithClip(clipId, this, callback, QVariant()));
    else
        setActiveOperation(JurvanSDLibraryLegacyFeeds::getMoreClipArticleswithClip(clipId, this, callback, QVariant()));
}

void FeedPageLoader::getMoreUserArticlesCallback(const QVariantMap &reply)
{
    if (wasCancelled(reply))
        return;
    if (auto *content = m_screen.contentController())
        content->feedsViewControllerDidGetMore(&m_screen, reply);
}

void FeedPageLoader::reloadData()
{
    m_screen.setSelectedTagId(QString());
    std::optional<ArticleList> copy;
    if (!m_screen.clipHasNewData()) {
        if (m_screen.sourceType() == FeedsViewController::ColumnFeed)
            copy = JurvanSDLibraryLegacyFeeds::getLocalClipArticlesWithClipId(m_screen.clipId());
        else if (m_screen.sourceType() == FeedsViewController::HomeFeed)
            copy = deviceCopy();
    }
    m_screen.maybeResetContentController();
    auto *content = m_screen.contentController();
    if (content)
        content->feedsViewControllerLoadLocalData(&m_screen, copy);
    if (!copy || copy->isEmpty()) {
        if (content)
            content->feedsViewControllerWillRefresh(&m_screen);
        refreshData(true);
    }
    m_screen.reloadSubcolumnView();
    m_screen.selectTagAtSelectedPosition();
}

void FeedPageLoader::setActiveOperation(const std::shared_ptr<WelmRequestOperation> &operation)
{
    const auto running = m_activeOperation.lock();
    if (running && running != operation)
        running->cancel();
    m_activeOperation = operation;
}

void FeedPageLoader::clearOnDismiss()
{
    setActiveOperation(nullptr);
    stopWaitingForStartupFeed();
}
