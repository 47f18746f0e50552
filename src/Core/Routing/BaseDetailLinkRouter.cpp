#include "Core/Routing/BaseDetailLinkRouter.h"

namespace {

using Kind = ArticleLinkRoute::Kind;

ArticleLinkRoute webPageOrInPlace(const QUrl &url)
{
    const QString address = url.toString();
    if (address.contains(QLatin1String("/a/")) || url.scheme() == QLatin1String("http"))
        return ArticleLinkRoute{Kind::WebPage, address, false};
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
    case Kind::Picture:
    case Kind::Article:
    case Kind::ImageArticle:
    case Kind::LoadInPlace:
        return route;
    case Kind::UserHome:
    case Kind::ChatGroup:
    case Kind::Shop:
    case Kind::WebPage:
        return webPageOrInPlace(QUrl(link));
    case Kind::Phone:
    case Kind::Mail:
    case Kind::Nothing:
        break;
    }
    return {};
}
