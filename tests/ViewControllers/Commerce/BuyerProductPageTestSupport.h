#pragma once

#include "ViewControllers/Order/ShopPageTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "ViewControllers/Commerce/BuyerProductDetailViewController.h"

#include <QList>
#include <QPointer>

namespace buyerproducttest {

using shoppagetest::OpenedShopScreen;

// The retail product page against the sample portal, pushed over a first screen; the screens
// it opens by name (the order confirmation and detail, the shop, the album, a user's home)
// stand in and are recorded.
class BuyerProductPageTest : public articletest::ArticleScreenTest
{
protected:
    BuyerProductPageTest()
    {
        for (const char *name : {"FormConfirmViewController", "PlacedOrderDetailViewController",
                                 "ShopDetailViewController", "ShopAlbumViewController", "OtherUserHomeViewController"}) {
            const QString className = QString::fromLatin1(name);
            registrations.registerClass(className, [this, className](const ScreenRequest &request) {
                auto screen = std::make_unique<OpenedShopScreen>();
                screen->className = className;
                screen->request = request;
                opened.append(screen.get());
                return screen;
            });
        }
    }

    // The page made by id, once its product (or the failure toast) has come.
    BuyerProductDetailViewController *openById(const QString &productId)
    {
        auto *page = new BuyerProductDetailViewController;
        page->initWithProductId(productId);
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(page, false);
        EXPECT_TRUE(waitUntil([&] {
            uitest::settle();
            return requestsTo("product/info").size() == 1 && toastText() != BuyerProductDetailViewController::FetchingText;
        }));
        uitest::settle();
        return page;
    }
    // Waits for the product with its shop (and the commitments, when it has any).
    static ::testing::AssertionResult shown(BuyerProductDetailViewController *page)
    {
        const bool done = waitUntil([&] {
            uitest::settle();
            return page->product() && page->shop() && !page->bottomButton()->isHidden();
        });
        uitest::settle();
        return done ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no product and shop";
    }
    // The flow's views after the refresh header, by class name.
    static QStringList flowClasses(BuyerProductDetailViewController *page)
    {
        QStringList names;
        for (pf::View *view : page->flowView()->views().mid(1))
            names.append(QString::fromLatin1(view->metaObject()->className()));
        return names;
    }
    QList<sample::RecordedRequest> requestsTo(const char *path)
    {
        return server.requests().to(QStringLiteral("/api/") + QString::fromLatin1(path));
    }
    OpenedShopScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }

    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedShopScreen>> opened;
    QPointer<JurvanNavigationController> stack;
};

} // namespace buyerproducttest
