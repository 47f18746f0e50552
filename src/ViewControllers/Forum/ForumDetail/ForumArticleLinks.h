#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class ArticleLinkRouteOpener;
class JurvanArticle;

namespace pf {
class ViewController;
} // namespace pf

// Where the forum post page sends the reader for what its body view reports (ForumArticleView's
// delegate calls): a link tapped in an HTML body goes by the forum's table of ArticleLinkRouter;
// a native web link opens the in-app web page (a content-host address on the current main host,
// any scheme but http and https nothing);
// a native phone element the phone sheet with the number as written; a picture the post's album;
// the group card the product page. The hosts and the application id are read at each tap, so a
// failover of the main host is followed. GUI thread.
class ForumArticleLinks : public QObject
{
    Q_OBJECT

public:
    ForumArticleLinks(pf::ViewController *page, std::shared_ptr<JurvanArticle> post);

    void webLinkTapped(const QUrl &url);
    void urlTapped(const QString &link);
    void telTapped(const QString &number);
    void imageTapped(const QString &imageId);
    void groupProductTapped(const QString &productId);

    ArticleLinkRouteOpener *opener() const;

private:
    QPointer<ArticleLinkRouteOpener> m_opener;
};
