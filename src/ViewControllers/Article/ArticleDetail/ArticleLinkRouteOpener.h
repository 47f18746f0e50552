#pragma once

#include "Core/Routing/ArticleLinkRoute.h"
#include "Core/Routing/ArticleLinkRouter.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>

class JurvanArticle;

namespace pf {
class ViewController;
} // namespace pf

// Opens what a tapped article link routes to (ArticleLinkRouter), from a detail page: the
// article's album at the picture, a fetched article's own screen, the image article page, a
// user's home, a chat group, a shop, the in-app web page, the phone sheet or the mail handler.
// Screens of other areas are made by class name. Clicks and calls are recorded with the shown
// article's id. Under the forum's table the reader's own home opens nothing, a shop asks for
// sign-in first and calls are not recorded.
class ArticleLinkRouteOpener : public QObject
{
    Q_OBJECT

public:
    static inline const QString FetchingText = QStringLiteral("正在获取数据…");
    static inline const QString FetchFailedText = FetchTexts::Failed;

    // The page whose navigation stack gets the screens and whose view shows the toasts.
    ArticleLinkRouteOpener(pf::ViewController *page, std::shared_ptr<JurvanArticle> article,
                           ArticleLinkRouter::Table table = ArticleLinkRouter::Table::Article);

    void open(const ArticleLinkRoute &route);
    // The group-buy product's page, the view recorded with the shown article first.
    void openGroupProduct(const QString &productId);
    // While a linked article is fetched the page takes no touches.
    bool isFetching() const { return m_fetching; }

private:
    void push(pf::ViewController *screen);
    void openPicture(const QString &imageId);
    void openArticle(const QString &articleId);
    void openByName(const QString &className, const char *property, const QString &id);
    void openUserHome(const QString &userId);
    void openShop(const QString &shopId);
    void openWebPage(const ArticleLinkRoute &route);
    void openPhone(const QString &number);
    QVariantMap clickParameters() const;

    QPointer<pf::ViewController> m_page;
    std::shared_ptr<JurvanArticle> m_article;
    ArticleLinkRouter::Table m_table;
    bool m_fetching = false;
};
