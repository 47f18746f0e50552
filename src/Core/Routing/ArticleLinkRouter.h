#pragma once

#include "Core/Routing/ArticleLinkRoute.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

// The rules that turn a link tapped in an article body into a screen, in their order: pictures,
// articles and image articles of this application, users, chat groups and shops, all only on
// the platform's content host (compared as the URL's host, never as a text prefix); then web
// pages ("/a/" anywhere, or any http address; content-host pages open on the current main host),
// then phone numbers ("tel:" and "tel://" alike, the number taken from the link's text by
// PhoneLink). Only a link the reader tapped in the page itself is routed; every other navigation
// loads as it is.
class ArticleLinkRouter
{
public:
    ArticleLinkRouter(const QString &contentHost, const QString &mainHost, const QString &appId);

    ArticleLinkRoute route(const QString &link, bool isMainFrameLinkClick = true) const;
    // A native link view's web address, moved to the main host when it is on the content host.
    QString webAddress(const QUrl &url) const;

private:
    bool isOnContentHost(const QUrl &url) const;
    static QString captured(const QRegularExpression &pattern, const QString &path);

    QString m_contentHost;
    QString m_mainHost;
    QRegularExpression m_articlePattern;
    QRegularExpression m_imageArticlePattern;
};
