/*
 * Turns a routed article link into a screen, a sheet or a call to another application. open()
 * picks a helper by the route's kind, and the helpers that make screens hand them to push(), which
 * puts them on the page's navigation stack. A linked article is fetched first, and open() ignores
 * further routes until the answer arrives. The link table given at construction changes how user
 * homes, shops and phone numbers behave.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleLinkRouteOpener.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryAppEvents.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/Article/Albums/ArticleAlbumViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/WebViewController.h"
#include "ViewControllers/Shared/UserParts/UserHomeOpener.h"

namespace {

constexpr unsigned kCenter = JVSDUtilitiesToast::kGravityCenter;

} // namespace

ArticleLinkRouteOpener::ArticleLinkRouteOpener(pf::ViewController *page, std::shared_ptr<JurvanArticle> article,
                                               ArticleLinkRouter::Table table)
    : QObject(page), m_page(page), m_article(std::move(article)), m_table(table)
{
}

void ArticleLinkRouteOpener::open(const ArticleLinkRoute &route)
{
    using Kind = ArticleLinkRoute::Kind;
    // The page can be gone before the opener is used, and a second route during a fetch would push
    // a screen under the awaited one.
    if (!m_page || m_fetching)
        return;
    switch (route.kind) {
    case Kind::Picture:
        openPicture(route.value);
        break;
    case Kind::Article:
        openArticle(route.value);
        break;
    case Kind::ImageArticle:
        if (auto page = ScreenByName::makeWithArgument(QStringLiteral("ImageArticleDetailViewController"), route.value))
            push(page.release());
        break;
    case Kind::UserHome:
        openUserHome(route.value);
        break;
    case Kind::ChatGroup:
        openByName(QStringLiteral("JurvanGroupDetailViewController"), "taskId", route.value);
        break;
    case Kind::Shop:
        openShop(route.value);
        break;
    case Kind::WebPage:
        openWebPage(route);
        break;
    case Kind::Phone:
        openPhone(route.value);
        break;
    case Kind::Mail:
        pf::UrlOpener::shared().openUrl(QUrl(route.value));
        break;
    // These two kinds open no screen; the route is simply dropped here.
    case Kind::LoadInPlace:
    case Kind::Nothing:
        break;
    }
}

void ArticleLinkRouteOpener::openGroupProduct(const QString &productId)
{
    if (!m_page || productId.isEmpty())
        return;
    // Recording needs the shown article, but the product page opens without one too.
    if (m_article)
        JurvanSDLibraryAppEvents::userViewProduct(productId, *m_article);
    ScreenRequest request;
    request.className = QStringLiteral("BuyerGroupProductDetailViewController");
    request.initializer = ScreenRequest::Initializer::WithProductId;
    request.argument = productId;
    request.hidesBottomBarWhenPushed = true;
    if (auto screen = ScreenByName::make(request))
        push(screen.release());
}

// Takes ownership of the screen: the navigation stack gets it, or it is deleted here when the page
// is in no stack. Callers therefore release their pointer and must not use the screen afterwards.
void ArticleLinkRouteOpener::push(pf::ViewController *screen)
{
    if (pf::NavigationController *stack = m_page->navigationController())
        stack->pushViewController(screen, true);
    else
        delete screen;
}

void ArticleLinkRouteOpener::openPicture(const QString &imageId)
{
    if (!m_article)
        return;
    auto *album = new ArticleAlbumViewController(m_article);
    album->setCurrentPageIndex(ArticleAlbumViewController::pageIndexOfImageId(*m_article, imageId), false);
    push(album);
}

// Fetches the article, then pushes the screen made for it. The fetching flag and the page's
// disabled touches are set together and must be cleared together, or the page would stay locked.
void ArticleLinkRouteOpener::openArticle(const QString &articleId)
{
    m_fetching = true;
    m_page->view()->setUserInteractionEnabled(false);
    JVSDUtilitiesToast::showToastInView(m_page->view(), FetchingText, kCenter);
    // The answer can come after the page and this opener are destroyed, so the callback holds a
    // guarded pointer instead of this.
    QPointer<ArticleLinkRouteOpener> self(this);
    JurvanSDLibraryArticles::getArticleWithArticleId(
        articleId, [self](const std::shared_ptr<JurvanArticle> &article, const std::optional<pf::Error> &error) {
            if (!self || !self->m_page)
                return;
            // Unlocked before the result is looked at, so that a failed fetch also gives the page
            // back to the reader.
            self->m_fetching = false;
            self->m_page->view()->setUserInteractionEnabled(true);
            std::unique_ptr<QObject> screen = error || !article ? nullptr : JurvanArticleUIViewController::controller(article);
            // Null after an error, without an article, or when the object made is no view
            // controller; in that last case the unique_ptr deletes it on return.
            auto *controller = qobject_cast<pf::ViewController *>(screen.get());
            if (!controller) {
                JVSDUtilitiesToast::showToastInView(self->m_page->view(), FetchFailedText, 1.0f, kCenter);
                return;
            }
            JVSDUtilitiesToast::removeToastFromParentView();
            // Ownership passes to push() from here; without the release the screen would be
            // deleted twice or while shown.
            screen.release();
            self->push(controller);
        });
}

// Makes a screen by class name and sets the id under the property that class expects, before it is
// pushed. A name that yields no screen opens nothing. Group pages also get a back button and a
// title.
void ArticleLinkRouteOpener::openByName(const QString &className, const char *property, const QString &id)
{
    std::unique_ptr<pf::ViewController> screen = ScreenByName::make(className);
    if (!screen)
        return;
    ScreenByName::set(screen.get(), property, id);
    if (className == QLatin1String("JurvanGroupDetailViewController")) {
        ScreenByName::set(screen.get(), "leftNaviButtonType", int(JVNavigationBar::Back));
        screen->setTitle(QStringLiteral("群简介"));
    }
    push(screen.release());
}

void ArticleLinkRouteOpener::openUserHome(const QString &userId)
{
    // Only the forum's table compares the id with the signed-in user; under the article table the
    // reader's own id goes on to the home opener like any other.
    if (m_table == ArticleLinkRouter::Table::Forum) {
        const auto user = JurvanSDLibraryAccount::getCurrentUser();
        if (user && user->userId == userId)
            return;
    }
    if (auto home = UserHomeOpener::otherUserHome(userId))
        push(home.release());
}

void ArticleLinkRouteOpener::openShop(const QString &shopId)
{
    // The account check runs under the forum's table alone, and a false result ends the opening
    // here.
    if (m_table == ArticleLinkRouter::Table::Forum && !UIViewControllerExtensions::isWeiboBinded(m_page))
        return;
    openByName(QStringLiteral("ShopDetailViewController"), "formId", shopId);
}

void ArticleLinkRouteOpener::openWebPage(const ArticleLinkRoute &route)
{
    // Recorded only when the route asks for it; the page opens either way.
    if (route.recordsClick)
        JurvanSDLibrarySettings::recordHyperLinkClicked(route.value, clickParameters());
    auto *web = new WebViewController;
    web->setOrginURL(route.value);
    push(web);
}

// The forum's sheet records no call.
void ArticleLinkRouteOpener::openPhone(const QString &number)
{
    // Stays empty under the forum's table. Otherwise it holds copies of the number and parameters,
    // as it may run after this method has returned.
    std::function<void()> recordCall;
    if (m_table == ArticleLinkRouter::Table::Article) {
        recordCall = [number, parameters = clickParameters()] {
            JurvanSDLibrarySettings::recordTelClicked(number, parameters);
        };
    }
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(number, recordCall);
    sheet->showInView(m_page->view());
}

// Without an article the key is still present, with a null string as its value.
QVariantMap ArticleLinkRouteOpener::clickParameters() const
{
    return {{QStringLiteral("articleId"), m_article ? m_article->articleId : QString()}};
}
