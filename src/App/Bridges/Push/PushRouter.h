#pragma once

#include "App/Bridges/Push/PushRoute.h"
#include "Core/Model/Context/ScreenRequest.h"

#include <QObject>

#include <functional>
#include <memory>

class JurvanArticle;
class RootScreenRequests;

// Carries a push route out: the root screen's protocol requests, or a named screen (reached by
// class name through the screen registry) pushed on the root navigation controller. An article
// and a coupon card first fetch the announced article. A route that leads nowhere, a screen
// that is not registered and an article that cannot be fetched are logged and dropped. GUI
// thread.
class PushRouter
{
public:
    static inline const QString PlacedOrderScreen = QStringLiteral("PlacedOrderDetailViewController");
    static inline const QString ReceivedOrderScreen = QStringLiteral("ReceivedOrderDetailViewController");
    static inline const QString CouponNumberScreen = QStringLiteral("CouponNumberQRCodeViewController");

    explicit PushRouter(RootScreenRequests &root);
    ~PushRouter();

    void perform(const PushRoute &route);

private:
    static void askRoot(bool taken);
    void pushScreen(const QString &className, ScreenRequest::Initializer initializer, const QString &argument);
    void openArticle(const QString &articleId);
    void showCouponCard(const QString &articleId, const QString &couponNumber);
    void fetchArticle(const QString &articleId, std::function<void(const std::shared_ptr<JurvanArticle> &)> then);

    RootScreenRequests &m_root;
    // Fetches that end after the router is gone are dropped.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};
