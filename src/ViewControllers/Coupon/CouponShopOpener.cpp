#include "ViewControllers/Coupon/CouponShopOpener.h"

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

void shopEntryArrived(JVBaseViewController *page, const QJsonValue &reply, bool failed)
{
    auto article = failed ? nullptr : JurvanArticle::fromDictionary(reply);
    if (article && article->formId.isEmpty())
        article->loadDetailInfoWithDictionary(reply.toObject());
    std::unique_ptr<QObject> made = article ? JurvanArticleUIViewController::controller(article) : nullptr;
    auto *screen = qobject_cast<pf::ViewController *>(made.get());
    if (!screen) {
        JVSDUtilitiesToast::showToastInView(page->view(), CouponShopOpener::FailedText,
                                            JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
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
        shopId, [self](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            JVSDUtilitiesToast::removeToastFromParentView();
            if (self)
                shopEntryArrived(self, reply, error.has_value());
        }));
}
