#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace coupontest {

// A screen of another area that the coupon pages open by name, with what they gave it.
class OpenedScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr shop MEMBER shop)
    Q_PROPERTY(pf::CodingPtr coupon MEMBER coupon)

public:
    QString className;
    ScreenRequest request;
    pf::CodingPtr shop;
    pf::CodingPtr coupon;
};

// The coupon number screens against the sample portal, pushed over a first screen of the root
// stack; the number pages and the shop page stand in and are recorded. aming (2001) holds 26
// unused numbers, one used and two expired ones.
class CouponNumberScreenTest : public articletest::ArticleScreenTest
{
protected:
    CouponNumberScreenTest()
    {
        for (const char *name : {"CouponNumberCheckViewController", "CouponNumberCheckShopViewController",
                                  "ShopDetailViewController", "PublicViewController", "CouponDetailViewController"}) {
            const QString className = QString::fromLatin1(name);
            registrations.registerClass(className, [this, className](const ScreenRequest &request) {
                auto screen = std::make_unique<OpenedScreen>();
                screen->className = className;
                screen->request = request;
                opened.append(screen.get());
                return screen;
            });
        }
    }

    template <class Screen>
    Screen *push(Screen *screen)
    {
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(screen, false);
        uitest::settle();
        return screen;
    }
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }
    OpenedScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }
    QList<sample::RecordedRequest> requestsTo(const QString &path)
    {
        return server.requests().to(QStringLiteral("/api/") + path);
    }
    static ::testing::AssertionResult sectionsShown(pf::TableView *table, int sections)
    {
        const bool shown = waitUntil([&] {
            uitest::settle();
            return table->numberOfSections() == sections;
        });
        uitest::settle();
        if (shown)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "sections: " << table->numberOfSections();
    }
    // The coupon number as the server holds it, with its QR text.
    std::shared_ptr<JurvanCoupon> numberRecord(const QString &num)
    {
        QJsonValue found;
        bool answered = false;
        JurvanSDLibraryCoupons::checkCouponNumber(num, [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
            found = reply;
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        server.requests().clear();
        return JurvanCoupon::fromDictionary(found);
    }
    void shoot(const QString &name)
    {
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
        EXPECT_EQ(window().bounds().size(), QSizeF(320, 568));
    }

    uitest::ImmediateAnimations immediate;
    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedScreen>> opened;
    QPointer<JurvanNavigationController> stack;
};

} // namespace coupontest
