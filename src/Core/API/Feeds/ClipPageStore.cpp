#include "Core/API/Feeds/ClipPageStore.h"

#include "Core/API/Feeds/ClipPageReply.h"
#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"
#include "Platform/Foundation/UserDefaults.h"

namespace {

constexpr int unusableReplyCode = -1008;

// Ids go into file names and keys as the server has always seen a missing one.
QString idText(const QString &id)
{
    return id.isNull() ? QStringLiteral("(null)") : id;
}

QVariant errorValue(const pf::Error &error)
{
    return QVariant::fromValue(error);
}

// The kind's own error for a reply it cannot use.
pf::Error unusableReplyError(ClipPageRequest::Kind kind)
{
    if (kind == ClipPageRequest::Kind::Tag)
        return pf::Error(QStringLiteral("JurvanAPIError"), -1);
    return pf::Error(JurvanHttpClient::sharedClient().baseURL().host(), unusableReplyCode);
}

} // namespace

QVariantMap ClipPageStore::keep(const ClipPageRequest &request, const std::optional<pf::Error> &error,
                                const ClipPageReply &page)
{
    if (isRefused(request, page, error)) {
        JurvanAppStatus::sharedInstance().headlines.reset();
        return refusal(request, error);
    }
    QVariantMap result;
    // The reply itself; a page that brings an article list answers the list in its place.
    const QJsonValue &reply = page.replyWithoutArticles;
    if (!reply.isNull() && !reply.isUndefined())
        result.insert(JurvanSDLibraryBase::DataKey, QVariant::fromValue(reply));
    if (error)
        result.insert(JurvanSDLibraryBase::ErrorKey, errorValue(*error));
    JurvanNotificationCenter::defaultCenter().setClipToUpdateTime(request.clipId, page.updateTime);
    if (page.articles)
        keepArticles(request, page, result);
    else
        answerWithoutArticles(request, result);
    keepHeadlines(request, page);
    const bool answersNext
        = request.kind == ClipPageRequest::Kind::ByClipId || request.kind == ClipPageRequest::Kind::Tag;
    if (answersNext && page.next)
        result.insert(JurvanSDLibraryBase::NextKey, *page.next);
    if (request.kind == ClipPageRequest::Kind::Tag && request.userInfo.isValid())
        result.insert(JurvanSDLibraryBase::UserInfoKey, request.userInfo);
    return result;
}

// The calls read on the main queue answer a failed call or an unusable reply with an error and
// keep nothing; the worker-read ones go on as if the reply had brought no articles.
bool ClipPageStore::isRefused(const ClipPageRequest &request, const ClipPageReply &page,
                              const std::optional<pf::Error> &error)
{
    if (request.isReadOnWorker())
        return false;
    const bool emptyTagReply = request.kind == ClipPageRequest::Kind::Tag && !page.articles
        && page.replyWithoutArticles.toObject().isEmpty();
    return error || !page.isDictionary() || emptyTagReply;
}

QVariantMap ClipPageStore::refusal(const ClipPageRequest &request, const std::optional<pf::Error> &error)
{
    QVariantMap result{{JurvanSDLibraryBase::ErrorKey, errorValue(error.value_or(unusableReplyError(request.kind)))}};
    if (request.kind == ClipPageRequest::Kind::Tag && request.userInfo.isValid())
        result.insert(JurvanSDLibraryBase::UserInfoKey, request.userInfo);
    return result;
}

QString ClipPageStore::cachedListPath(const ClipPageRequest &request)
{
    const QString name = request.kind == ClipPageRequest::Kind::Tag
        ? JurvanArchiveFiles::clipTagArticles(idText(request.clipId), idText(request.tagId))
        : JurvanArchiveFiles::clipArticles(idText(request.clipId));
    return FeedArchive::path(JurvanArchiveFolders::Clips, name);
}

void ClipPageStore::keepArticles(const ClipPageRequest &request, const ClipPageReply &page, QVariantMap &result)
{
    if (request.kind != ClipPageRequest::Kind::ImageColumn && request.isFirstPage())
        JurvanNotificationCenter::defaultCenter().setClipToLastItemId(request.clipId, page.newestItemId);
    for (const auto &article : *page.articles)
        FeedArchive::writeArticle(article, article->articleId);
    result.insert(JurvanSDLibraryBase::DataKey, CodingList::toVariantList(*page.articles));
    keepCursor(request, page);

    const QString path = cachedListPath(request);
    auto cached
        = CodingList::fromVariant<JurvanArticle>(FeedArchive::read(path)).value_or(ClipPageReply::ArticleList());
    if (request.isFirstPage())
        cached.clear();
    cached.append(*page.articles);
    FeedArchive::write(path, CodingList::toVariantList(cached));
}

void ClipPageStore::keepCursor(const ClipPageRequest &request, const ClipPageReply &page)
{
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    if (request.kind == ClipPageRequest::Kind::Tag) {
        if (!page.next)
            return;
        defaults.setObject(JsonNumber::text(*page.next),
                           JurvanArchiveFiles::clipTagNextsKey(WelmClientContext::current()->appId(),
                                                               idText(request.clipId), idText(request.tagId)));
        defaults.synchronize();
        return;
    }
    auto &cursors = JurvanAppStatus::sharedInstance().clipItemsNext;
    if (page.next)
        cursors.insert(request.clipId, JsonNumber::text(*page.next));
    QVariantMap stored;
    for (auto it = cursors.cbegin(); it != cursors.cend(); ++it)
        stored.insert(it.key(), it.value());
    defaults.setObject(stored, JurvanArchiveFiles::clipsNextsKey(WelmClientContext::current()->appId()));
    defaults.synchronize();
}

// Without an article list the first page falls back on the kept list. The error stays beside
// it, so that the screen can still try the backup host.
void ClipPageStore::answerWithoutArticles(const ClipPageRequest &request, QVariantMap &result)
{
    const auto cached = CodingList::fromVariant<JurvanArticle>(FeedArchive::read(cachedListPath(request)));
    if (request.kind == ClipPageRequest::Kind::Tag) {
        if (cached && !cached->isEmpty())
            result.insert(JurvanSDLibraryBase::DataKey, CodingList::toVariantList(*cached));
        else if (!result.contains(JurvanSDLibraryBase::ErrorKey))
            result.insert(
                JurvanSDLibraryBase::ErrorKey,
                errorValue(JurvanSDLibraryBase::unsucceedError(QStringLiteral("Get clip articles with tagId error!"))));
        return;
    }
    if (!request.isFirstPage()) {
        result.remove(JurvanSDLibraryBase::DataKey);
        return;
    }
    result.insert(JurvanSDLibraryBase::DataKey, cached ? CodingList::toVariantList(*cached) : QVariantList());
}

void ClipPageStore::keepHeadlines(const ClipPageRequest &request, const ClipPageReply &page)
{
    auto &headlines = JurvanAppStatus::sharedInstance().headlines;
    headlines.reset();
    if (!page.headlines)
        return;
    if (!page.headlines->isEmpty())
        headlines = *page.headlines;
    if (request.kind == ClipPageRequest::Kind::ByClipId || request.kind == ClipPageRequest::Kind::Images)
        FeedArchive::write(
            FeedArchive::path(JurvanArchiveFolders::Clips, JurvanArchiveFiles::clipHeadlines(idText(request.clipId))),
            headlines ? QVariant(CodingList::toVariantList(*headlines)) : QVariant());
}
