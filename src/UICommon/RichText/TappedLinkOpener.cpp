#include "UICommon/RichText/TappedLinkOpener.h"

#include "Platform/UI/Controls/UrlOpener.h"
#include "UICommon/RichText/LinkDetector.h"

QUrl TappedLinkOpener::webUrl(const QUrl &link)
{
    const QUrl url = link.scheme().isEmpty() ? LinkDetector::normalizedUrl(link.toString()) : link;
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

bool TappedLinkOpener::openUrl(const QUrl &link)
{
    const QUrl url = webUrl(link);
    return url.isValid() && pf::UrlOpener::shared().openUrl(url);
}
