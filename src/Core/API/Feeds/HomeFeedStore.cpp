#include "Core/API/Feeds/HomeFeedStore.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Feeds/HomeFeedReply.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/UserDefaults.h"

QVariantMap HomeFeedStore::keep(const QString &offset, const std::optional<pf::Error> &error, const HomeFeedReply &page)
{
    QVariantMap result;
    if (error)
        result.insert(JurvanSDLibraryBase::ErrorKey, QVariant::fromValue(*error));
    if (page.articles) {
        result.insert(JurvanSDLibraryBase::DataKey, CodingList::toVariantList(*page.articles));
        keepArticles(offset, page);
    }
    keepHeadlines(page);
    if (page.next)
        result.insert(JurvanSDLibraryBase::NextKey, *page.next);
    return result;
}

void HomeFeedStore::keepArticles(const QString &offset, const HomeFeedReply &page)
{
    for (const auto &article : *page.articles)
        FeedArchive::writeArticle(article, article->articleId);
    auto &status = JurvanAppStatus::sharedInstance();
    if (!offset.isNull() && offset.isEmpty())
        status.userArticles.clear();
    status.userArticles.append(*page.articles);
    // A page without a cursor is the last one: "(null)" would be sent back as an offset.
    status.feedsNext = page.next ? JsonNumber::text(*page.next) : JurvanPagingCursor::EndCursor;
    FeedArchive::write(FeedArchive::path(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::UserFeeds),
                       CodingList::toVariantList(status.userArticles));
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(status.feedsNext, JurvanArchiveFiles::feedsNextKey(WelmClientContext::current()->appId()));
    defaults.synchronize();
}

void HomeFeedStore::keepHeadlines(const HomeFeedReply &page)
{
    auto &status = JurvanAppStatus::sharedInstance();
    status.headlines.reset();
    if (!page.headlines)
        return;
    for (const auto &headline : *page.headlines)
        headline->setAdWithArticles(status.userArticles);
    if (!page.headlines->isEmpty())
        status.headlines = *page.headlines;
    FeedArchive::write(FeedArchive::path(JurvanArchiveFolders::Feeds, JurvanArchiveFiles::Headlines),
                       status.headlines ? QVariant(CodingList::toVariantList(*status.headlines)) : QVariant());
}
