/*
 * Turns taps on a post's links, numbers, pictures and products into calls on one opener bound to
 * the page. Web links are matched by a forum router, while the other taps already know their kind
 * and skip the matching. Every tap does nothing when there is no opener.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticleLinks.h"

#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Routing/ArticleLinkRouter.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Article/ArticleDetail/ArticleLinkRouteOpener.h"

namespace {

using Kind = ArticleLinkRoute::Kind;

// Built anew for each use, so the hosts and the app id are read at the time of the tap.
ArticleLinkRouter forumRouter()
{
    return ArticleLinkRouter(ContentHost::name(), WelmAppHostInfo::info().mainHost(),
                             WelmAppInfoManager::defaultManager().appId(), ArticleLinkRouter::Table::Forum);
}

} // namespace

// Being a child of the page, this object is deleted with it at the latest.
ForumArticleLinks::ForumArticleLinks(pf::ViewController *page, std::shared_ptr<JurvanArticle> post)
    : QObject(page), m_opener(new ArticleLinkRouteOpener(page, std::move(post), ArticleLinkRouter::Table::Forum))
{
}

ArticleLinkRouteOpener *ForumArticleLinks::opener() const
{
    return m_opener;
}

void ForumArticleLinks::webLinkTapped(const QUrl &url)
{
    if (m_opener)
        m_opener->open(forumRouter().route(url.toString(QUrl::FullyEncoded)));
}

// A native link is a web page: it is not matched against the content rules. An address without a
// scheme gets "http://" from the web page; one of another scheme opens nothing.
void ForumArticleLinks::urlTapped(const QString &link)
{
    const QUrl url(link.trimmed());
    const QString scheme = url.scheme().toLower();
    const bool web = scheme.isEmpty() || scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // Blank text has an empty scheme and so passes as web; the emptiness test stops it here.
    if (m_opener && web && url.isValid() && !url.isEmpty())
        m_opener->open({Kind::WebPage, forumRouter().webAddress(url)});
}

void ForumArticleLinks::telTapped(const QString &number)
{
    if (m_opener)
        m_opener->open({Kind::Phone, number});
}

void ForumArticleLinks::imageTapped(const QString &imageId)
{
    if (m_opener)
        m_opener->open({Kind::Picture, imageId});
}

// Products have their own call on the opener and need no route.
void ForumArticleLinks::groupProductTapped(const QString &productId)
{
    if (m_opener)
        m_opener->openGroupProduct(productId);
}
