#pragma once

#include "ViewControllers/Coupon/CouponNumberTestSupport.h"

#include "Core/Model/JurvanImage.h"
#include "Platform/UI/AlertAnswers.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"

#include <QJsonArray>

namespace coupontest {

// The other user's home, opened by name with the user's id handed over.
class OpenedUserHome : public OpenedScreen
{
    Q_OBJECT

public:
    QString userId;

    // Q_INVOKABLE makes the method callable by name through Qt's meta-object system. The id is
    // kept so that a test can see whose home was asked for.
    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }
};

// The merchant's coupon screens against the sample portal, signed in as aming (2001), who owns
// the shops 6003 (云溪鲜果行: coupons 9003 and 9004 valid, 9005 expired) and 6006.
class MerchantCouponScreenTest : public CouponNumberScreenTest
{
protected:
    MerchantCouponScreenTest()
    {
        registrations.registerClass(QStringLiteral("OtherUserHomeViewController"), [this](const ScreenRequest &request) {
            auto screen = std::make_unique<OpenedUserHome>();
            screen->className = QStringLiteral("OtherUserHomeViewController");
            screen->request = request;
            // The raw pointer is noted before the unique_ptr is returned; ownership goes to the
            // caller, and the list only observes the screen.
            opened.append(screen.get());
            return screen;
        });
        signIn(QStringLiteral("aming"));
    }
    // Closes any dialog a test left open, so that it does not reach into the next test.
    ~MerchantCouponScreenTest() override { pf::OverlayDialog::dismissAllAsCancelled(); }

    static std::shared_ptr<JurvanShop> shop(const QString &formId, bool couponsOpened = true)
    {
        auto made = std::make_shared<JurvanShop>();
        made->formId = formId;
        made->couponFunctionOpened = couponsOpened;
        return made;
    }
    // The coupon as the server holds it.
    std::shared_ptr<JurvanCoupon> couponRecord(const QString &couponId)
    {
        QJsonValue found;
        bool answered = false;
        // The callback writes to locals captured by reference, so the function has to wait for the
        // reply before it goes on.
        JurvanSDLibraryCoupons::getCouponInfoWithCouponId(couponId, [&](const QJsonValue &reply, const auto &) {
            found = reply;
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        // Drops this lookup from the record, so that a test counting requests afterwards sees only
        // those of the screen. Earlier requests are dropped with it.
        server.requests().clear();
        return JurvanCoupon::fromDictionary(found);
    }
    static QList<pf::CodingPtr> serverPictures(int count)
    {
        QList<pf::CodingPtr> pictures;
        // Numbering starts at 1, so a count of 2 gives ids ending in .1 and .2, and 0 gives an
        // empty list.
        for (int i = 1; i <= count; ++i) {
            auto image = std::make_shared<JurvanImage>();
            image->imageId = QStringLiteral("coupon.640.360.0.%1").arg(i);
            pictures.append(image);
        }
        return pictures;
    }
    static pf::AlertView *shownAlert() { return uitest::shownAlert(); }
    // The title of the alert on screen, which is then closed; null without one.
    static QString takeAlert()
    {
        pf::AlertView *alert = shownAlert();
        // The title is read before the dialogs are dismissed, while the alert is still on screen.
        const QString title = alert ? alert->title() : QString();
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
        return title;
    }
    static void tap(pf::Button *button)
    {
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(button);
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }
    ::testing::AssertionResult toastShows(const QString &text)
    {
        if (waitUntil([&] { return toastText() == text; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "toast: " << toastText().toStdString();
    }
};

} // namespace coupontest
