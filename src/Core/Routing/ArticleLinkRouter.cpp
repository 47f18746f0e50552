#include "Core/Routing/ArticleLinkRouter.h"

#include "Core/Routing/PhoneLink.h"

namespace {

QRegularExpression idPattern(const QString &prefix)
{
    return QRegularExpression(QStringLiteral("^/%1/(\\d+)(?:/|$)").arg(prefix));
}

// "/i/<id>/<n>/<app id>": the app id is a whole path segment, escaped.
QRegularExpression appPattern(const QString &prefix, const QString &appId)
{
    return QRegularExpression(
        QStringLiteral("^/%1/(\\d+)/(\\d+)/%2(?:/|$)").arg(prefix, QRegularExpression::escape(appId)));
}

ArticleLinkRoute make(ArticleLinkRoute::Kind kind, const QString &value)
{
    return ArticleLinkRoute{kind, value, false};
}

} // namespace

ArticleLinkRouter::ArticleLinkRouter(const QString &contentHost, const QString &mainHost, const QString &appId,
                                     Table table)
    : m_table(table), m_contentHost(QStringLiteral("http://") + contentHost), m_mainHost(mainHost), m_articlePattern(appPattern(QStringLiteral("i"), appId)),
      m_imageArticlePattern(appPattern(QStringLiteral("p"), appId))
{
}

bool ArticleLinkRouter::isOnContentHost(const QUrl &url) const
{
    // Given with a port ("host:port"), the content host is that host on that port only; given
    // without one, the host on any port.
    const bool portMatches = m_contentHost.port() == -1 || url.port(80) == m_contentHost.port();
    return url.scheme() == QLatin1String("http") && !m_contentHost.host().isEmpty()
        && url.host().compare(m_contentHost.host(), Qt::CaseInsensitive) == 0 && portMatches;
}

QString ArticleLinkRouter::captured(const QRegularExpression &pattern, const QString &path)
{
    const QRegularExpressionMatch match = pattern.match(path);
    return match.hasMatch() ? match.captured(1) : QString();
}

ArticleLinkRoute ArticleLinkRouter::route(const QString &link, bool isMainFrameLinkClick) const
{
    if (!isMainFrameLinkClick)
        return m_table == Table::Forum ? make(ArticleLinkRoute::Kind::Nothing, QString()) : ArticleLinkRoute{};
    // A parsed URL would make a host of a phone number.
    if (PhoneLink::isPhoneLink(link))
        return make(ArticleLinkRoute::Kind::Phone, PhoneLink::number(link));
    const QUrl url(link);
    const ArticleLinkRoute content = contentRoute(url);
    if (content.kind != ArticleLinkRoute::Kind::LoadInPlace)
        return content;
    if (m_table == Table::Forum)
        return forumFallback(url);
    if (url.toString().contains(QLatin1String("/a/")) || url.scheme() == QLatin1String("http"))
        return webPage(url);
    return {};
}

ArticleLinkRoute ArticleLinkRouter::contentRoute(const QUrl &url) const
{
    if (!isOnContentHost(url))
        return {};
    const QString path = url.path();
    for (const QString &prefix : {QStringLiteral("/viewImg/"), QStringLiteral("/view/")}) {
        if (path.startsWith(prefix) && path.size() > prefix.size())
            return make(ArticleLinkRoute::Kind::Picture, path.mid(prefix.size()));
    }
    const std::pair<QRegularExpression, ArticleLinkRoute::Kind> rules[] = {
        {m_articlePattern, ArticleLinkRoute::Kind::Article},
        {m_imageArticlePattern, ArticleLinkRoute::Kind::ImageArticle},
        {idPattern(QStringLiteral("u")), ArticleLinkRoute::Kind::UserHome},
        {idPattern(QStringLiteral("g")), ArticleLinkRoute::Kind::ChatGroup},
        {idPattern(QStringLiteral("f")), ArticleLinkRoute::Kind::Shop},
    };
    for (const auto &[pattern, kind] : rules) {
        const QString id = captured(pattern, path);
        if (!id.isEmpty())
            return make(kind, id);
    }
    return {};
}

ArticleLinkRoute ArticleLinkRouter::webPage(const QUrl &url) const
{
    ArticleLinkRoute web = make(ArticleLinkRoute::Kind::WebPage, webAddress(url));
    web.recordsClick = isOnContentHost(url) && url.path().startsWith(QLatin1String("/c/"));
    return web;
}

// Schemes compared on the parsed link, so that "javascript:" or an app's own scheme never passes
// for a web page because "/a/" or "http" appears somewhere in it.
ArticleLinkRoute ArticleLinkRouter::forumFallback(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return webPage(url);
    if (scheme == QLatin1String("mailto") && !url.path().isEmpty())
        return make(ArticleLinkRoute::Kind::Mail, url.toString(QUrl::FullyEncoded));
    return make(ArticleLinkRoute::Kind::Nothing, QString());
}

QString ArticleLinkRouter::webAddress(const QUrl &url) const
{
    if (!isOnContentHost(url) || m_mainHost.isEmpty())
        return url.toString();
    // The main host may carry a port ("host:port").
    const QUrl main(QStringLiteral("http://") + m_mainHost);
    QUrl moved(url);
    moved.setHost(main.host());
    moved.setPort(main.port());
    return moved.toString();
}
