#include "App/Bridges/Push/PushRouter.h"

#include "App/Bridges/BridgeLog.h"
#include "App/Bridges/Push/RootScreenRequests.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Routing/JurvanArticleUIViewController.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "UICommon/Toasts/JurvanToastCouponToast.h"

#include <QPointer>

PushRouter::PushRouter(RootScreenRequests &root) : m_root(root)
{ }

PushRouter::~PushRouter() = default;

void PushRouter::perform(const PushRoute &route)
{
    using Kind = PushRoute::Kind;
    switch (route.kind) {
    case Kind::Nowhere:
        if (!route.reason.isEmpty())
            qCInfo(lcBridges) << "push ignored:" << route.reason;
        return;
    case Kind::ShowTask:
        return askRoot(m_root.showTask(route.argument));
    case Kind::PublicList:
        return askRoot(m_root.pushToPublicViewControllerWithClip());
    case Kind::UserHome:
        return askRoot(m_root.pushToUserHome());
    case Kind::CouponsList:
        return askRoot(m_root.showCouponsList());
    case Kind::PlacedOrder:
        pushScreen(PlacedOrderScreen, ScreenRequest::Initializer::WithOrderId, route.argument);
        return;
    case Kind::ReceivedOrder:
        pushScreen(ReceivedOrderScreen, ScreenRequest::Initializer::WithOrderId, route.argument);
        return;
    case Kind::Article:
        return openArticle(route.argument);
    case Kind::CouponCard:
        return showCouponCard(route.argument, route.couponNumber);
    }
}

void PushRouter::askRoot(bool taken)
{
    if (!taken)
        qCInfo(lcBridges) << "push ignored: the root screen does not take this request";
}

void PushRouter::pushScreen(const QString &className, ScreenRequest::Initializer initializer,
                            const QString &argument)
{
    ScreenRequest request;
    request.className = className;
    request.initializer = initializer;
    request.argument = argument;
    request.hidesBottomBarWhenPushed = true;
    std::unique_ptr<QObject> screen = ViewControllerRegistry::make({request});
    if (!screen)
        qCWarning(lcBridges) << "push ignored: no screen" << className;
    else if (!m_root.pushViewController(std::move(screen)))
        qCInfo(lcBridges) << "push ignored: there is no root navigation controller";
}

void PushRouter::fetchArticle(const QString &articleId,
                              std::function<void(const std::shared_ptr<JurvanArticle> &)> then)
{
    QPointer<QObject> context = m_context.get();
    JurvanSDLibrary::getArticleWithArticleId(
        articleId, [context, then = std::move(then)](const std::shared_ptr<JurvanArticle> &article,
                                                      const std::optional<pf::Error> &error) {
            if (!context)
                return;
            if (error || !article) {
                qCInfo(lcBridges) << "push ignored: its article could not be fetched";
                return;
            }
            then(article);
        });
}

void PushRouter::openArticle(const QString &articleId)
{
    fetchArticle(articleId, [this](const std::shared_ptr<JurvanArticle> &article) {
        std::unique_ptr<QObject> screen = JurvanArticleUIViewController::controller(article);
        if (!screen)
            qCInfo(lcBridges) << "push ignored: no screen takes its article";
        else if (!m_root.pushViewController(std::move(screen)))
            qCInfo(lcBridges) << "push ignored: there is no root navigation controller";
    });
}

void PushRouter::showCouponCard(const QString &articleId, const QString &couponNumber)
{
    fetchArticle(articleId, [this, couponNumber](const std::shared_ptr<JurvanArticle> &article) {
        QPointer<QObject> context = m_context.get();
        JurvanToastCouponToast::showAlertedToastWithCouponArticle(
            article, [this, context, couponNumber](const std::shared_ptr<JurvanCoupon> &) {
                if (context)
                    pushScreen(CouponNumberScreen, ScreenRequest::Initializer::WithCouponNum, couponNumber);
            });
    });
}
