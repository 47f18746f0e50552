/*
 * Opens a shop's page in two steps: it fetches the shop's entry, then asks the article routing for
 * a screen and pushes it. An empty id ends in an alert before any request. The request is set as
 * the page's active operation, and the page is held only weakly while it runs. A missing entry and
 * an entry that yields no screen end in the same failure toast.
 */
#include "ViewControllers/Coupon/CouponShopOpener.h"

#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/Feeds/ArticleBodyReply.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"

#include <QPointer>

namespace {

void shopEntryArrived(JVBaseViewController *page, const std::shared_ptr<JurvanArticle> &article)
{
    std::unique_ptr<QObject> made = article ? JurvanArticleUIViewController::controller(article) : nullptr;
    // Null for no object and for one that is not a screen. A rejected object is still owned by
    // made, which deletes it on return.
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen) {
        JVSDUtilitiesToast::showToastInView(page->view(), CouponShopOpener::FailedText,
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // Released only after the cast has succeeded; the screen is wrapped again at once under its
    // own type, so it has one owner throughout.
    made.release();
    FramePresenter::push(std::unique_ptr<pf::ViewController>(screen), page, true);
}

} // namespace

void CouponShopOpener::open(const QString &shopId, JVBaseViewController *page)
{
    if (shopId.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(NoShopText);
        return;
    }
    JVSDUtilitiesToast::showToastInView(page->view(), BusyText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JVBaseViewController> self(page);
    page->setActiveOperation(JurvanSDLibraryArticles::getNoCachingArticleBodyOfId(
        shopId, ReplyReading::handing(&ArticleBodyReply::articleOf, [self](const std::shared_ptr<JurvanArticle> &article) {
            // Comes before the page check, so the waiting toast goes away even if the page has
            // been closed meanwhile.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                shopEntryArrived(self, article);
        })));
}
