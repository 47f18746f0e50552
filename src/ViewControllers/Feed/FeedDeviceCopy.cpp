#include "ViewControllers/Feed/FeedDeviceCopy.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "ViewControllers/Feed/FeedsViewController.h"

QString FeedDeviceCopy::pathFor(int sourceType, const std::shared_ptr<JurvanClip> &clip)
{
    if (sourceType == FeedsViewController::HomeFeed)
        return FeedArchive::path(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::UserFeeds);
    if (sourceType == FeedsViewController::ColumnFeed && clip)
        return FeedArchive::path(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipArticles(clip->clipId));
    return {};
}

void FeedDeviceCopy::rewrite(int sourceType, const std::shared_ptr<JurvanClip> &clip,
                             const QList<std::shared_ptr<JurvanArticle>> &articles)
{
    const QString path = pathFor(sourceType, clip);
    if (!path.isNull())
        FeedArchive::write(path, CodingList::toVariantList(articles));
}
