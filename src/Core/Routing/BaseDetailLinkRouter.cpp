#include "Core/Routing/BaseDetailLinkRouter.h"

namespace {

ArticleLinkRoute webPageOrInPlace(const QUrl &url)
{
    const QString address = url.toString();
    if (address.contains(QLatin1String("/a/")) || url.scheme() == QLatin1String("http"))
        return ArticleLinkRoute{ArticleLinkRoute::Kind::WebPage, address, false};
    return {};
}

} // namespace

BaseDetailLinkRouter::BaseDetailLinkRouter(const QString &contentHost, const QString &appId)
    : m_router(contentHost, QString(), appId)
{
}

ArticleLinkRoute BaseDetailLinkRouter::route(const QString &link, bool isMainFrameLinkClick) const
{
    ArticleLinkRoute route = m_router.route(link, isMainFrameLinkClick);
    switch (route.kind) {
    case ArticleLinkRoute::Kind::Picture:
    case ArticleLinkRoute::Kind::Article:
    case ArticleLinkRoute::Kind::ImageArticle:
    case ArticleLinkRoute::Kind::LoadInPlace:
        return route;
    case ArticleLinkRoute::Kind::UserHome:
    case ArticleLinkRoute::Kind::ChatGroup:
    case ArticleLinkRoute::Kind::Shop:
    case ArticleLinkRoute::Kind::WebPage:
        return webPageOrInPlace(QUrl(link));
    case ArticleLinkRoute::Kind::Phone:
    case ArticleLinkRoute::Kind::Mail:
    case ArticleLinkRoute::Kind::Nothing:
        break;
    }
    return {};
}
