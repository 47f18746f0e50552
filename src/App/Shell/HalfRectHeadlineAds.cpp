/*
 * Keeps two parallel lists, headlines and the articles they open, in step between the start-up
 * reply, two archives and the application state. read only builds the lists, dispose stores and
 * publishes them, and restore brings them back at launch.
 */
#include "App/Shell/HalfRectHeadlineAds.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/API/Feeds/ClipPageReply.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanHeadline.h"

#include <QJsonArray>

namespace {

QString headlinesPath()
{
    return FeedArchive::path(JurvanArchiveFolders::Feeds, JurvanSDLibraryHalfRectHeadlinesDirectory);
}

QString articlesPath()
{
    return FeedArchive::path(JurvanArchiveFolders::Feeds, JurvanSDLibraryHalfRectHeadlineArticlesDirectory);
}

} // namespace

std::optional<HalfRectHeadlineAds::Ads> HalfRectHeadlineAds::read(const QJsonValue &list)
{
    // No list at all gives nullopt, while an empty list gives empty Ads; passed to dispose, the
    // latter overwrites the archives and clears the advertisements.
    if (!list.isArray())
        return std::nullopt;
    Ads ads;
    ads.headlines = ClipPageReply::headlinesWithPictures(list.toArray());
    for (const auto &headline : ads.headlines) {
        // A headline without an article stays in its list but adds nothing here, so the article
        // list can be shorter: three headlines of which one has no article give two articles. An
        // index into one list need not fit the other.
        if (headline->article)
            ads.articles.append(headline->article);
    }
    return ads;
}

void HalfRectHeadlineAds::dispose(const Ads &ads)
{
    FeedArchive::write(headlinesPath(), CodingList::toVariantList(ads.headlines));
    FeedArchive::write(articlesPath(), CodingList::toVariantList(ads.articles));
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    status.adHeadlines = ads.headlines;
    status.adHeadlineArticles = ads.articles;
}

void HalfRectHeadlineAds::restore()
{
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    // Each archive is read by itself, and one that can't be decoded gives an empty list without
    // affecting the other.
    status.adHeadlines = CodingList::fromVariant<JurvanHeadline>(FeedArchive::read(headlinesPath())).value_or(HeadlineList());
    status.adHeadlineArticles =
        CodingList::fromVariant<JurvanArticle>(FeedArchive::read(articlesPath())).value_or(ArticleList());
}
