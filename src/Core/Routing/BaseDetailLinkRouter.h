#pragma once

#include "Core/Routing/ArticleLinkRouter.h"

#include <QString>
#include <QUrl>

// The shorter link table of the base detail page (the post page's): pictures, articles and image
// articles of this application on the content host as ArticleLinkRouter finds them; any other
// tapped link that has "/a/" or is an http address opens as it is in the in-app web page, with no
// click record and not moved to the main host (so users, chat groups and shops open as web pages);
// everything else, phone numbers too, loads in place. Only a link the reader tapped in the page
// itself is routed.
class BaseDetailLinkRouter
{
public:
    BaseDetailLinkRouter(const QString &contentHost, const QString &appId);

    ArticleLinkRoute route(const QString &link, bool isMainFrameLinkClick = true) const;

private:
    ArticleLinkRouter m_router;
};
