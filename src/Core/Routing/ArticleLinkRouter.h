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
//
// The forum post page's table has the same content-host rules; after them any http or https
// address opens the in-app web page, "tel:" the phone sheet and "mailto:" the mail handler, and
// a link of any other scheme opens nothing: no link ever loads inside a post's body.
class ArticleLinkRouter
{
public:
    enum class Table { Article, Forum };

    ArticleLinkRouter(const QString &contentHost, const QString &mainHost, const QString &appId,
                      Table table = Table::Article);

    ArticleLinkRoute route(const QString &link, bool isMainFrameLinkClick = true) const;
    // A native link view's web address, moved to the main host when it is on the content host.
    QString webAddress(const QUrl &url) const;

private:
    bool isOnContentHost(const QUrl &url) const;
    ArticleLinkRoute contentRoute(const QUrl &url) const;
    ArticleLinkRoute webPage(const QUrl &url) const;
    ArticleLinkRoute forumFallback(const QUrl &url) const;
    static QString captured(const QRegularExpression &pattern, const QString &path);

    Table m_table;
    QUrl m_contentHost;
    QString m_mainHost;
    QRegularExpression m_articlePattern;
    QRegularExpression m_imageArticlePattern;
};
