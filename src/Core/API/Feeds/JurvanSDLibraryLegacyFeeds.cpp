#include "Core/API/Feeds/JurvanSDLibraryLegacyFeeds.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/UserDefaults.h"

namespace {

const QString imagesOnly = QStringLiteral("1");

} // namespace

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::firstPage(const PageCall &call,
                                                                               LegacyTarget target)
{
    loadClipCursorsIfNeeded();
    return call(QStringLiteral(""), completionForTarget(std::move(target)));
}

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::nextPage(const PageCall &call,
                                                                              const QString &cursor,
                                                                              LegacyTarget target)
{
    if (cursor == JurvanPagingCursor::EndCursor) {
        // The end of the list is answered without the caller's user information.
        target.userInfo = QVariant();
        completionForTarget(std::move(target))({{DataKey, QVariantList()}});
        return nullptr;
    }
    return call(cursor, completionForTarget(std::move(target)));
}

QString JurvanSDLibraryLegacyFeeds::heldCursor(const QString &clipId)
{
    return JurvanAppStatus::sharedInstance().clipItemsNext.value(clipId, QStringLiteral(""));
}

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::getClipArticleswithClip(
    const QString &clipId, QObject *target, Action callbackAction, const QVariant &userInfo)
{
    return firstPage([clipId](const QString &offset, LegacyCompletion completion) {
        return JurvanSDLibraryFeeds::getClipArticlesWithClip(clipId, offset, std::move(completion));
    }, {target, std::move(callbackAction), userInfo});
}

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::getClipImageArticleswithClip(
    const QString &clipId, QObject *target, Action callbackAction, const QVariant &userInfo)
{
    return firstPage([clipId](const QString &offset, LegacyCompletion completion) {
        return JurvanSDLibraryFeeds::getClipArticlesWithClip(clipId, offset, imagesOnly, std::move(completion));
    }, {target, std::move(callbackAction), userInfo});
}

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::getClipImagesWithClipTarget(
    const QString &clipId, QObject *target, Action callbackAction, const QVariant &userInfo)
{
    return firstPage([clipId](const QString &offset, LegacyCompletion completion) {
        return JurvanSDLibraryFeeds::getClipImagesWithClip(clipId, offset, std::move(completion));
    }, {target, std::move(callbackAction), userInfo});
}

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::getMoreClipArticleswithClip(
    const QString &clipId, QObject *target, Action callbackAction, const QVariant &userInfo)
{
    return nextPage([clipId](const QString &offset, LegacyCompletion completion) {
        return JurvanSDLibraryFeeds::getClipArticlesWithClip(clipId, offset, std::move(completion));
    }, heldCursor(clipId), {target, std::move(callbackAction), userInfo});
}

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::getMoreClipImageArticleswithClip(
    const QString &clipId, QObject *target, Action callbackAction, const QVariant &userInfo)
{
    return nextPage([clipId](const QString &offset, LegacyCompletion completion) {
        return JurvanSDLibraryFeeds::getClipArticlesWithClip(clipId, offset, imagesOnly, std::move(completion));
    }, heldCursor(clipId), {target, std::move(callbackAction), userInfo});
}

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::getMoreClipImagesWithClip(
    const QString &clipId, QObject *target, Action callbackAction, const QVariant &userInfo)
{
    return nextPage([clipId](const QString &offset, LegacyCompletion completion) {
        return JurvanSDLibraryFeeds::getClipImagesWithClip(clipId, offset, std::move(completion));
    }, heldCursor(clipId), {target, std::move(callbackAction), userInfo});
}

JurvanSDLibraryLegacyFeeds::OperationPtr JurvanSDLibraryLegacyFeeds::getMoreUserArticleswithTarget(
    QObject *target, Action callbackAction)
{
    return nextPage([](const QString &offset, LegacyCompletion completion) {
        return JurvanSDLibraryFeeds::getUserFeedsOffset(offset, std::move(completion));
    }, JurvanAppStatus::sharedInstance().feedsNext, {target, std::move(callbackAction), QVariant()});
}

QVariant JurvanSDLibraryLegacyFeeds::archived(int kind, const QString &name)
{
    return FeedArchive::read(FeedArchive::path(kind, name));
}

void JurvanSDLibraryLegacyFeeds::loadClipCursorsIfNeeded()
{
    auto &status = JurvanAppStatus::sharedInstance();
    if (!status.clipItemsNext.isEmpty())
        return;
    const QVariantMap stored = pf::UserDefaults::standardUserDefaults().dictionaryForKey(
        JurvanArchiveFiles::clipsNextsKey(WelmClientContext::current()->appId()));
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        status.clipItemsNext.insert(it.key(), it.value().toString());
}

std::optional<QList<std::shared_ptr<JurvanArticle>>>
JurvanSDLibraryLegacyFeeds::getLocalClipArticlesWithClipId(const QString &clipId)
{
    if (clipId.isEmpty())
        return std::nullopt;
    loadClipCursorsIfNeeded();
    const auto headlines = CodingList::fromVariant<JurvanHeadline>(
        archived(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipHeadlines(clipId)));
    JurvanAppStatus::sharedInstance().headlines =
        headlines && !headlines->isEmpty() ? headlines : std::optional<JurvanAppStatus::HeadlineList>();
    return CodingList::fromVariant<JurvanArticle>(
        archived(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipArticles(clipId)));
}

QVariantMap JurvanSDLibraryLegacyFeeds::getLocalTagClipArticlesWithTagId(const QString &tagId, const QString &clipId)
{
    QVariantMap result;
    const QVariant articles = archived(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipTagArticles(clipId, tagId));
    if (articles.typeId() == QMetaType::QVariantList)
        result.insert(DataKey, articles);
    const QVariant next = pf::UserDefaults::standardUserDefaults().objectForKey(
        JurvanArchiveFiles::clipTagNextsKey(WelmClientContext::current()->appId(), clipId, tagId));
    if (next.isValid())
        result.insert(NextKey, next.toString());
    return result;
}

QList<std::shared_ptr<JurvanArticle>> JurvanSDLibraryLegacyFeeds::getLocalUserArticles()
{
    auto &status = JurvanAppStatus::sharedInstance();
    constexpr qint32 fetchingNow = 1;
    if (status.feedsFetchIngState != fetchingNow) {
        const auto headlines = CodingList::fromVariant<JurvanHeadline>(
            archived(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::Headlines));
        status.headlines = headlines.value_or(JurvanAppStatus::HeadlineList());
    }
    status.feedsNext = pf::UserDefaults::standardUserDefaults().stringForKey(
        JurvanArchiveFiles::feedsNextKey(WelmClientContext::current()->appId()));
    return status.userArticles;
}

QList<std::shared_ptr<JurvanArticle>> JurvanSDLibraryLegacyFeeds::getSavedUserArticles()
{
    auto &status = JurvanAppStatus::sharedInstance();
    if (status.userArticles.isEmpty()) {
        status.userArticles = CodingList::fromVariant<JurvanArticle>(
                                  archived(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::UserFeeds))
                                  .value_or(JurvanAppStatus::ArticleList());
    }
    return getLocalUserArticles();
}

QVariant JurvanSDLibraryLegacyFeeds::getLocalAllPosts()
{
    return archived(JurvanArchiveFolders::Feeds,
                    JurvanArchiveFiles::allPosts(WelmClientContext::current()->loggedInUserId()));
}

QVariant JurvanSDLibraryLegacyFeeds::getLocalAllClips()
{
    return archived(JurvanArchiveFolders::Clips, JurvanArchiveFiles::UserClips);
}
