#include "Core/API/JurvanSDLibraryLocalFeeds.h"

#include "Core/API/ArchivedRecordList.h"
#include "Core/API/JurvanArchiveFiles.h"
#include "Core/API/JurvanArchiveFolders.h"
#include "Core/API/JurvanSDLibraryArchives.h"
#include "Core/API/PendingArchiveWrites.h"
#include "Core/API/WelmClientContext.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/UserDefaults.h"

namespace {

QString appId()
{
    return WelmClientContext::current()->appId();
}

pf::UserDefaults &defaults()
{
    return pf::UserDefaults::standardUserDefaults();
}

} // namespace

QVariant JurvanSDLibraryLocalFeeds::archived(int kind, const QString &name)
{
    const QString path = JurvanArchiveFiles::pathIn(JurvanSDLibraryArchives::filePathForArchivedObject(kind), name);
    return path.isNull() ? QVariant() : PendingArchiveWrites::unarchive(path);
}

void JurvanSDLibraryLocalFeeds::loadClipCursorsIfNeeded()
{
    auto &status = JurvanAppStatus::sharedInstance();
    if (!status.clipItemsNext.isEmpty())
        return;
    const QVariantMap stored = defaults().dictionaryForKey(JurvanArchiveFiles::clipsNextsKey(appId()));
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        status.clipItemsNext.insert(it.key(), it.value().toString());
}

std::optional<JurvanSDLibraryLocalFeeds::ArticleList>
JurvanSDLibraryLocalFeeds::getLocalClipArticlesWithClipId(const QString &clipId)
{
    if (clipId.isEmpty())
        return std::nullopt;
    loadClipCursorsIfNeeded();
    const auto headlines = ArchivedRecordList::records<JurvanHeadline>(
        archived(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipHeadlines(clipId)));
    JurvanAppStatus::sharedInstance().headlines =
        headlines && !headlines->isEmpty() ? headlines : std::optional<JurvanAppStatus::HeadlineList>();
    return ArchivedRecordList::records<JurvanArticle>(
        archived(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipArticles(clipId)));
}

QVariantMap JurvanSDLibraryLocalFeeds::getLocalTagClipArticlesWithTagId(const QString &tagId, const QString &clipId)
{
    QVariantMap result;
    const QVariant articles = archived(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipTagArticles(clipId, tagId));
    if (articles.typeId() == QMetaType::QVariantList)
        result.insert(DataKey, articles);
    const QVariant next = defaults().objectForKey(JurvanArchiveFiles::clipTagNextsKey(appId(), clipId, tagId));
    if (next.isValid())
        result.insert(NextKey, next.toString());
    return result;
}

JurvanSDLibraryLocalFeeds::ArticleList JurvanSDLibraryLocalFeeds::getLocalUserArticles()
{
    auto &status = JurvanAppStatus::sharedInstance();
    constexpr qint32 fetchingNow = 1;
    if (status.feedsFetchIngState != fetchingNow) {
        const auto headlines = ArchivedRecordList::records<JurvanHeadline>(
            archived(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::Headlines));
        status.headlines = headlines.value_or(JurvanAppStatus::HeadlineList());
    }
    status.feedsNext = defaults().stringForKey(JurvanArchiveFiles::feedsNextKey(appId()));
    return status.userArticles;
}

QVariant JurvanSDLibraryLocalFeeds::getLocalAllPosts()
{
    return archived(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::AllPosts);
}

QVariant JurvanSDLibraryLocalFeeds::getLocalAllClips()
{
    return archived(JurvanArchiveFolders::Clips, JurvanArchiveFiles::UserClips);
}
