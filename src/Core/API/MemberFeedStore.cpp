#include "Core/API/MemberFeedStore.h"

#include "Core/API/JurvanArchiveFiles.h"
#include "Core/API/JurvanArchiveFolders.h"
#include "Core/API/JurvanArchiveStore.h"
#include "Core/API/JurvanSDLibraryArchives.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/UserDefaults.h"

#include <QJsonArray>

namespace {

const QString endOfFeed = QStringLiteral("-1");

template <class T>
QVariantList archivable(const QList<std::shared_ptr<T>> &records)
{
    QVariantList list;
    for (const auto &record : records)
        list.append(QVariant::fromValue(pf::CodingPtr(record)));
    return list;
}

QString feedsFile(const QString &name)
{
    return JurvanArchiveFiles::pathIn(JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::Feeds),
                                      name);
}

std::shared_ptr<JurvanArticle> articleOfItem(const QJsonValue &item)
{
    const QJsonValue articleData = item[QStringLiteral("article")];
    auto article = JurvanArticle::fromDictionary(articleData);
    if (!article)
        return nullptr;
    const RecordReader reader(item.toObject());
    article->isInClip = reader.numberToBool(QStringLiteral("type"));
    if (article->isInClip)
        article->clip = JurvanClip::fromDictionary(item[QStringLiteral("clip")]);
    article->loadDetailInfoWithDictionary(articleData.toObject());
    if (auto audioComment = JurvanAudioComment::fromDictionary(item[QStringLiteral("audioComment")]))
        article->audiocomment = std::move(audioComment);
    return article;
}

void archiveArticle(const std::shared_ptr<JurvanArticle> &article)
{
    const QString path = JurvanArchiveFiles::pathIn(
        JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::Articles), article->articleId);
    if (!path.isNull())
        JurvanArchiveStore::archiveObject(article, path);
}

} // namespace

void MemberFeedStore::storeFeed(const QJsonValue &feed)
{
    if (!feed.isObject())
        return;
    storeFirstPage(feed.toObject());
    storeHeadlines(feed.toObject());
}

void MemberFeedStore::storeFirstPage(const QJsonObject &feed)
{
    const QJsonValue items = feed.value(QStringLiteral("items"));
    if (!items.isArray())
        return;
    JurvanAppStatus::ArticleList page;
    for (const QJsonValue &item : items.toArray()) {
        if (auto article = articleOfItem(item)) {
            archiveArticle(article);
            page.append(std::move(article));
        }
    }
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    status.userArticles = page;
    // A page without a cursor is the last one; "(null)" would go back to the server as an offset.
    const QString next = RecordReader(feed).numberText(QStringLiteral("next"));
    status.feedsNext = next.isNull() ? endOfFeed : next;
    const QString path = feedsFile(JurvanArchiveFiles::UserFeeds);
    if (!path.isNull())
        JurvanArchiveStore::archiveObject(QVariant(archivable(page)), path);
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setObject(status.feedsNext,
                       JurvanArchiveFiles::feedsNextKey(WelmAppInfoManager::defaultManager().appId()));
    defaults.synchronize();
}

void MemberFeedStore::storeHeadlines(const QJsonObject &feed)
{
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    const QJsonValue elements = feed.value(QStringLiteral("headlines"));
    if (!elements.isArray()) {
        status.headlines = std::nullopt;
        return;
    }
    JurvanAppStatus::HeadlineList headlines;
    for (const QJsonValue &element : elements.toArray()) {
        auto headline = JurvanHeadline::fromDictionary(element);
        if (!headline || headline->imageId.isEmpty())
            continue;
        headline->setAdWithArticlesData(feed.value(QStringLiteral("items")));
        headlines.append(std::move(headline));
    }
    status.headlines = headlines.isEmpty() ? std::nullopt : std::optional(headlines);
    const QString path = feedsFile(JurvanArchiveFiles::Headlines);
    if (!path.isNull())
        JurvanArchiveStore::archiveObject(status.headlines ? QVariant(archivable(*status.headlines)) : QVariant(), path);
}
