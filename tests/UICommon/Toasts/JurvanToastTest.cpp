#include "UICommon/FormsTestSupport.h"

#include "Core/Config/DefaultAppDelegateServices.h"
#include "Core/Model/JurvanCoupon.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Window.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanAlertedToastView.h"
#include "UICommon/Toasts/JurvanCouponToastView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UICommon/Toasts/JurvanToastBounceInAnimation.h"
#include "UICommon/Toasts/JurvanToastBounceOutAnimation.h"
#include "UICommon/Toasts/JurvanToastCouponToast.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "UICommon/Toasts/PushCouponView.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QTest>

namespace {

class JurvanToastTest : public FormsTest
{
protected:
    JurvanToastTest() { window.makeKeyAndVisible(); }
    ~JurvanToastTest() override
    {
        presenter().dismissAll();
        waitUntil([] { return !presenter().isWrapperWindowShown() && !presenter().isShowingToast(); }, 2000);
        JurvanAppDelegateServices::install(nullptr);
    }

    static JurvanToast &presenter() { return JurvanToast::sharedInstance(); }

    // A card of the duration that counts its dismissed callback under the name.
    JurvanAlertedToastView *card(const QString &name, double duration, unsigned type = 1)
    {
        auto *made = new JurvanAlertedToastView;
        made->setAttributedOrTitle(name, QVariant(), QVariant());
        made->setDuration(duration);
        made->setAnimationType(type);
        made->setDismissedBlock([this, name] { dismissed.append(name); });
        return made;
    }

    // A tap as the window routes it: to the widget under the point.
    void tap(const QPoint &point)
    {
        QWidget *target = window.childAt(point);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
    }

    bool waitForGone(int timeoutMs = 2000)
    {
        return waitUntil([] { return !presenter().isWrapperWindowShown(); }, timeoutMs);
    }

    pf::Window window;
    QStringList dismissed;
};

class NoWindowServices : public DefaultAppDelegateServices
{
public:
    pf::Window *window() override { return nullptr; }
};

} // namespace

TEST(JurvanToastBounceTest, KeyframesScaleTheCardWithEasedSegments)
{
    pf::View card;
    const std::unique_ptr<JurvanToastBounceInAnimation> in(JurvanToastBounceInAnimation::animation(&card));
    const std::unique_ptr<JurvanToastBounceOutAnimation> out(JurvanToastBounceOutAnimation::animation(&card));
    const float key[] = {0.1f, 1.2f, 0.8f};
    EXPECT_DOUBLE_EQ(in->scaleAt(0), key[0]);
    EXPECT_DOUBLE_EQ(in->scaleAt(0.6f), key[1]);
    EXPECT_DOUBLE_EQ(in->scaleAt(0.9f), key[2]);
    EXPECT_DOUBLE_EQ(in->scaleAt(1), 1);
    // Ease-in starts slowly: a third of the way into the first segment has not yet gone a third.
    EXPECT_LT(in->scaleAt(0.2), 0.1 + (1.2 - 0.1) / 3);
    // Ease-out starts fast: a third into the second segment has gone more than a third of it.
    EXPECT_LT(in->scaleAt(0.7), 1.2 - (1.2 - 0.8) / 3);
    EXPECT_DOUBLE_EQ(out->scaleAt(0), 1);
    EXPECT_DOUBLE_EQ(out->scaleAt(0.4f), key[1]);
    EXPECT_DOUBLE_EQ(out->scaleAt(1), key[0]);
    EXPECT_DOUBLE_EQ(JurvanToastBounceInAnimation::kDuration, double(0.3f));
}

TEST(JurvanToastBounceTest, TheCardKeepsItsOwnTransformAfterwards)
{
    pf::AnimationDriver::setCompletesImmediately(false);
    pf::View card(QRectF(0, 0, 100, 100));
    JurvanToastBounceInAnimation *bounce = JurvanToastBounceInAnimation::animation(&card);
    bool ended = false;
    QObject::connect(bounce, &pf::Animation::finished, [&ended] { ended = true; });
    bounce->start();
    ASSERT_TRUE(waitUntil([&card] { return !card.transform().isIdentity(); }, 1000));
    ASSERT_TRUE(waitUntil([&ended] { return ended; }, 1000));
    EXPECT_TRUE(card.transform().isIdentity());
}

TEST_F(JurvanToastTest, AToastCoversTheMainWindowThenRunsItsCallbackOnce)
{
    QPointer<JurvanAlertedToastView> shown = card(QStringLiteral("签到成功"), 0.05);
    presenter().showWithToastView(shown);
    pf::View *overlay = presenter().wrapperWindow();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->superview(), &window);
    EXPECT_EQ(window.subviews().last(), overlay);
    EXPECT_EQ(overlay->frame(), window.bounds());
    EXPECT_EQ(shown->superview(), overlay);
    EXPECT_EQ(shown->center(), overlay->bounds().center());
    EXPECT_TRUE(waitUntil([&] {
        return overlay->backgroundColor() == JurvanToast::TintColor && !presenter().isShowingToast();
    })) << "the tint fades in and the card has come in";

    ASSERT_TRUE(waitForGone());
    EXPECT_EQ(dismissed, QStringList{QStringLiteral("签到成功")});
    EXPECT_EQ(overlay->superview(), nullptr);
    EXPECT_EQ(pf::Window::keyWindow(), &window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

TEST_F(JurvanToastTest, ARequestWhileACardComesInWaitsThenReplacesIt)
{
    QPointer<JurvanAlertedToastView> first = card(QStringLiteral("一"), 1);
    JurvanAlertedToastView *second = card(QStringLiteral("二"), 0.05);
    presenter().showWithToastView(first);
    presenter().showWithToastView(second);
    EXPECT_EQ(presenter().view(), first);
    EXPECT_EQ(presenter().queuedCount(), 1);
    ASSERT_TRUE(waitUntil([second] { return presenter().view() == second; }, 1000));
    EXPECT_EQ(presenter().queuedCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The window follows the newest card's duration.
    ASSERT_TRUE(waitForGone(500));
    EXPECT_EQ(dismissed, (QStringList{QStringLiteral("一"), QStringLiteral("二")}));
}

TEST_F(JurvanToastTest, ARequestOnceACardIsShownReplacesItAtOnce)
{
    presenter().showWithToastView(card(QStringLiteral("一"), 1));
    ASSERT_TRUE(waitUntil([] { return !presenter().isShowingToast(); }, 1000));
    JurvanAlertedToastView *second = card(QStringLiteral("二"), 1);
    presenter().showWithToastView(second);
    EXPECT_EQ(presenter().view(), second);
}

TEST_F(JurvanToastTest, ARequestDuringTheFadeOutIsShownAndEveryCallbackRunsOnce)
{
    QPointer<JurvanAlertedToastView> points = card(QStringLiteral("积分"), JurvanToastView::kEndlessDuration);
    presenter().showWithToastView(points);
    ASSERT_TRUE(waitUntil([] { return !presenter().isShowingToast(); })) << "the card has come in";
    presenter().dismissAll();
    EXPECT_TRUE(presenter().isWrapperWindowShown()); // fading out
    JurvanAlertedToastView *coupon = card(QStringLiteral("优惠券"), 0.2);
    presenter().showWithToastView(coupon);
    ASSERT_TRUE(waitUntil([&points] { return !points || !points->superview(); })) << "the fade-out has ended";
    EXPECT_TRUE(presenter().isWrapperWindowShown());
    EXPECT_EQ(presenter().wrapperWindow()->superview(), &window);
    EXPECT_EQ(coupon->superview(), presenter().wrapperWindow());
    EXPECT_TRUE(dismissed.isEmpty());

    ASSERT_TRUE(waitForGone());
    EXPECT_EQ(dismissed, (QStringList{QStringLiteral("积分"), QStringLiteral("优惠券")}));
}

TEST_F(JurvanToastTest, AnEndlessToastStaysUntilDismissed)
{
    presenter().showWithToastView(card(QStringLiteral("常驻"), JurvanToastView::kEndlessDuration));
    ASSERT_TRUE(waitUntil([] { return !presenter().isShowingToast(); }));
    EXPECT_TRUE(presenter().isWrapperWindowShown());
    EXPECT_TRUE(dismissed.isEmpty());
    presenter().dismissAll();
    ASSERT_TRUE(waitForGone());
    EXPECT_EQ(dismissed.size(), 1);
    presenter().dismissAll(); // nothing on screen: nothing happens
    EXPECT_FALSE(presenter().isWrapperWindowShown());
}

TEST_F(JurvanToastTest, WithoutAMainWindowTheToastRunsItsCourseUnseen)
{
    JurvanAppDelegateServices::install(std::make_shared<NoWindowServices>());
    presenter().showWithToastView(card(QStringLiteral("无窗口"), 0.02));
    EXPECT_EQ(presenter().wrapperWindow()->parent(), nullptr);
    EXPECT_FALSE(presenter().wrapperWindow()->isVisible());
    ASSERT_TRUE(waitForGone());
    EXPECT_EQ(dismissed.size(), 1);
}

TEST_F(JurvanToastTest, AViewThatIsNoToastIsDropped)
{
    QPointer<pf::View> stranger = new pf::View(QRectF(0, 0, 10, 10));
    presenter().showWithToastView(stranger);
    EXPECT_FALSE(presenter().isWrapperWindowShown());
    EXPECT_EQ(presenter().queuedCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stranger.isNull());
}

TEST_F(JurvanToastTest, AnInterruptedFadeDoesNotHoldUpTheQueue)
{
    pf::AnimationDriver::setCompletesImmediately(false);
    JurvanAlertedToastView *fading = card(QStringLiteral("渐显"), 2, 0);
    JurvanAlertedToastView *next = card(QStringLiteral("下一个"), 0.1, 0);
    presenter().showWithToastView(fading);
    presenter().showWithToastView(next);
    fading->setAlpha(1); // cuts the fade short
    ASSERT_TRUE(waitUntil([next] { return presenter().view() == next; }, 1000));
    ASSERT_TRUE(waitForGone(2000));
    EXPECT_EQ(dismissed.size(), 2);
}

TEST_F(JurvanToastTest, TheOverlayTakesTheTouchesMeantForTheWindow)
{
    auto *button = new pf::Button(QRectF(20, 300, 100, 44), &window);
    int taps = 0;
    button->addTarget(nullptr, pf::Control::TouchUpInside, [&taps](pf::Control *) { ++taps; });
    tap(QPoint(40, 320));
    ASSERT_EQ(taps, 1);
    presenter().showWithToastView(card(QStringLiteral("遮罩"), JurvanToastView::kEndlessDuration));
    ASSERT_TRUE(waitUntil([] { return !presenter().isShowingToast(); }));
    tap(QPoint(40, 320));
    EXPECT_EQ(taps, 1);
}

TEST_F(JurvanToastTest, ScoreToastsShowPointsAndNothingForNone)
{
    bool completed = false;
    JurvanToastScoreRules::showAlertedToastWithTitle(QStringLiteral("分享文章"), 0, 2, [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(presenter().isWrapperWindowShown());

    JurvanToastScoreRules::showAlertedToastWithTitle(QStringLiteral("分享文章"), 5, 2);
    auto *shown = qobject_cast<JurvanAlertedToastView *>(presenter().view());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleLabel()->text(), QStringLiteral("分享文章"));
    EXPECT_EQ(shown->textLabel()->text(), QStringLiteral("+5"));
    EXPECT_EQ(shown->duration(), 2);
    EXPECT_EQ(shown->animationType(), JurvanToastView::kAnimationTypeBounce);
}

TEST_F(JurvanToastTest, CouponDetailRunsAfterTheToastHasGoneThenTheCompletion)
{
    auto coupon = std::make_shared<JurvanCoupon>();
    coupon->title = QStringLiteral("咖啡买一送一");
    QStringList events;
    JurvanToastCouponToast::showAlertedToastWithCoupon(
        coupon,
        [&events, coupon](const std::shared_ptr<JurvanCoupon> &chosen) {
            events.append(chosen == coupon ? QStringLiteral("detail") : QStringLiteral("other"));
            EXPECT_FALSE(presenter().isWrapperWindowShown());
        },
        [&events] { events.append(QStringLiteral("done")); });
    auto *shown = qobject_cast<JurvanCouponToastView *>(presenter().view());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->frame().size(), QSizeF(222, 353));
    ASSERT_TRUE(waitUntil([] { return !presenter().isShowingToast(); }));
    shown->couponView()->detailButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(waitForGone());
    EXPECT_EQ(events, (QStringList{QStringLiteral("detail"), QStringLiteral("done")}));
}

TEST_F(JurvanToastTest, CouponCloseEndsTheToastWithoutTheDetail)
{
    QStringList events;
    JurvanToastCouponToast::showAlertedToastWithCoupon(
        std::make_shared<JurvanCoupon>(), [&events](const auto &) { events.append(QStringLiteral("detail")); },
        [&events] { events.append(QStringLiteral("done")); });
    auto *shown = qobject_cast<JurvanCouponToastView *>(presenter().view());
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(waitUntil([] { return !presenter().isShowingToast(); }));
    shown->couponView()->xButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(waitForGone());
    EXPECT_EQ(events, QStringList{QStringLiteral("done")});
}

TEST_F(JurvanToastTest, AMainWindowThatGoesTakesTheToastWithIt)
{
    auto other = std::make_unique<pf::Window>();
    other->makeKeyAndVisible();
    presenter().showWithToastView(card(QStringLiteral("关闭窗口"), JurvanToastView::kEndlessDuration));
    EXPECT_EQ(presenter().wrapperWindow()->superview(), other.get());
    other.reset();
    EXPECT_FALSE(presenter().isWrapperWindowShown());
    EXPECT_EQ(dismissed.size(), 1);
    window.makeKeyAndVisible();
    presenter().showWithToastView(card(QStringLiteral("再来"), 0.02));
    EXPECT_EQ(presenter().wrapperWindow()->superview(), &window);
    ASSERT_TRUE(waitForGone());
}
