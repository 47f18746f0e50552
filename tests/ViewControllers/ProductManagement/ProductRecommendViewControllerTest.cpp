// The recommendation screen against the sample server's "product/recommend": product 76001 was
// recommended within the waiting time, 76002 is refused with a message, 76003 without one, and
// any other product is accepted.
#include "ViewControllers/ProductManagement/SellerProductScreenTest.h"

#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Input/JVSDTextView.h"
#include "ViewControllers/Seller/ProductManagement/ProductRecommendViewController.h"

#include <QDateTime>

namespace {

// Drives the screen through its own controls and judges it by the requests the sample server
// recorded, the alerts and toasts shown, and the screen on top of the stack.
class ProductRecommendViewControllerTest : public productstarttest::SellerProductScreenTest
{
protected:
    // The product is set before the push, so the screen already has it when it appears. The id
    // decides how the sample server answers.
    ProductRecommendViewController *open(const QString &productId)
    {
        auto *screen = new ProductRecommendViewController;
        screen->setProduct(product(productId, QStringLiteral("云溪手工米糕")));
        return push(screen);
    }
    // Replaces the whole text, then settles the interface so that the counter and the swipe
    // gesture are up to date when the caller checks them.
    static void type(ProductRecommendViewController *screen, const QString &text)
    {
        screen->textView()->setText(text);
        uitest::settle();
    }
    int recommendations() { return int(requestsTo(QStringLiteral("product/recommend")).size()); }
    // Settles on every poll so that the transition can go on. The screen is only compared by
    // address and never dereferenced, so it may already have been deleted.
    bool popped(ProductRecommendViewController *screen)
    {
        return waitUntil([&] {
            uitest::settle();
            return top() != screen;
        });
    }
};

TEST_F(ProductRecommendViewControllerTest, SendsOnceAndLeavesAfterTheSuccessToast)
{
    ProductRecommendViewController *screen = open(QStringLiteral("76010"));
    EXPECT_EQ(screen->navigationBar()->title(), ProductRecommendViewController::DefaultTitle);
    type(screen, QStringLiteral("\n\n"));
    // The test does not wait for the reply between these two taps; the second must not start
    // another request.
    tap(screen->rightButton());
    tap(screen->rightButton());
    EXPECT_TRUE(toastShows(ProductRecommendViewController::SucceededText));
    // Done, unlike Editing, blocks further sending, which the next tap tries out.
    EXPECT_EQ(screen->state(), ProductRecommendViewController::State::Done);
    tap(screen->rightButton()); // while the success toast shows
    EXPECT_TRUE(popped(screen));

    // Read after the screen has gone, so the count covers all three taps.
    const QList<sample::RecordedRequest> sent = requestsTo(QStringLiteral("product/recommend"));
    ASSERT_EQ(sent.size(), 1) << "taps while sending and after success send nothing";
    EXPECT_EQ(sent.first().param(QStringLiteral("productId")), QStringLiteral("76010"));
    EXPECT_EQ(sent.first().param(QStringLiteral("words")), QStringLiteral("\n\n"))
        << "line breaks alone are a reason, sent as typed";
}

TEST_F(ProductRecommendViewControllerTest, RefusalWithinTheWaitingTimeNamesTheLastTimeAndLeaves)
{
    ProductRecommendViewController *screen = open(QStringLiteral("76001"));
    type(screen, QStringLiteral("三天前推荐过"));
    tap(screen->rightButton());
    // This alert depends on the server's reply and has to be waited for, unlike the input alerts,
    // which are raised without a request.
    ASSERT_TRUE(waitUntil([] { return shownAlert() != nullptr; }));
    pf::AlertView *alert = shownAlert();
    EXPECT_EQ(alert->title(), QStringLiteral("7天内不能重复推荐"));
    // Uses the same device time zone as the screen, so the text matches on any machine.
    const QString lastTime = QDateTime::fromSecsSinceEpoch(1765526400, pf::TimeZones::device())
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(alert->message(), QStringLiteral("上次推荐时间\n") + lastTime);
    ASSERT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitle(0), QStringLiteral("我知道了"));
    // Tapped while the alert is still up, to show that the refusal has already closed the way to a
    // second request.
    tap(screen->rightButton());
    EXPECT_EQ(recommendations(), 1) << "the refusal ends the screen; nothing is sent again";

    // Closing the alert with its only button is what takes the seller back.
    alert->dismissWithClickedButtonIndex(0, false);
    EXPECT_TRUE(popped(screen));
}

TEST_F(ProductRecommendViewControllerTest, FailuresShowTheServersMessageAndLetTheSellerSendAgain)
{
    const struct
    {
        const char *productId;
        QString toast;
    } cases[] = {{"76002", QStringLiteral("商品已下架，不能推荐")}, {"76003", QStringLiteral("推荐提交失败")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.productId);
        // The count below is per product. Without clearing, the second product would start at 2
        // and go on to 3 and 4, and the wait for exactly 2 would fail.
        server.requests().clear();
        // The previous case's screen is not popped, so the second one is pushed over it.
        ProductRecommendViewController *screen = open(QString::fromLatin1(c.productId));
        type(screen, QStringLiteral("好吃"));
        tap(screen->rightButton());
        EXPECT_TRUE(toastShows(c.toast));
        // A failure returns the screen to Editing, which is what lets the next tap send again.
        EXPECT_EQ(screen->state(), ProductRecommendViewController::State::Editing);
        tap(screen->rightButton());
        // The second request is recorded some time after the tap, so the count is polled.
        EXPECT_TRUE(waitUntil([&] { return recommendations() == 2; }));
        EXPECT_EQ(top(), screen);
        EXPECT_EQ(screen->textView()->text(), QStringLiteral("好吃")) << "the reason is kept";
    }
}

TEST_F(ProductRecommendViewControllerTest, EmptyOrOverlongReasonsAreAlertsAndSendNothing)
{
    ProductRecommendViewController *screen = open(QStringLiteral("76010"));
    // Nothing has been typed yet. The check is made on the screen itself, so the alert is taken at
    // once, without waiting for a reply.
    tap(screen->rightButton());
    EXPECT_EQ(takeAlert(), QStringLiteral("请填写推荐理由"));

    // One character over the limit of 200, the smallest length that is refused.
    type(screen, QString(201, QChar(u'好')));
    EXPECT_EQ(screen->textLengthLabel()->text(), QStringLiteral("201/200"));
    EXPECT_EQ(screen->textLengthLabel()->textColor(), QColor(0xFF, 0x3A, 0x2F));
    tap(screen->rightButton());
    EXPECT_EQ(takeAlert(), QStringLiteral("推荐理由不能超过200字"));
    EXPECT_EQ(screen->textView()->text().size(), 201) << "an input error keeps the text";
    // Checked last so that it covers both refused attempts.
    EXPECT_EQ(recommendations(), 0);
}

TEST_F(ProductRecommendViewControllerTest, LeavingAsksOnlyOnceAReasonIsTyped)
{
    ProductRecommendViewController *screen = open(QStringLiteral("76010"));
    // With no reason typed there is nothing to lose, so the swipe back is allowed.
    EXPECT_TRUE(screen->panGestureRecognizerForPopViewController()->isEnabled());
    type(screen, QStringLiteral("好"));
    EXPECT_FALSE(screen->panGestureRecognizerForPopViewController()->isEnabled())
        << "a swipe would drop the reason without the question";
    tap(screen->navigationBar()->leftButton());
    pf::AlertView *alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), ProductRecommendViewController::LeaveQuestion);
    EXPECT_EQ(alert->buttonTitle(0), QStringLiteral("否"));
    EXPECT_EQ(alert->buttonTitle(1), QStringLiteral("是"));
    // Answering no closes the question and keeps the screen on top; the reason is still there, so
    // the next attempt asks again.
    alert->dismissWithClickedButtonIndex(0, false); // 否
    uitest::settle();
    EXPECT_EQ(top(), screen);

    tap(screen->navigationBar()->leftButton());
    shownAlert()->dismissWithClickedButtonIndex(1, false); // 是
    EXPECT_TRUE(popped(screen));

    // A fresh screen with no text leaves straight away, which shows that the question depends on
    // the typed reason and not on the back button itself.
    ProductRecommendViewController *empty = open(QStringLiteral("76010"));
    tap(empty->navigationBar()->leftButton());
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_TRUE(popped(empty));
}

// Takes one screen through three states, a normal reason, one over the limit and the server's
// refusal, and checks texts, sizes and colours beside the pictures.
TEST_F(ProductRecommendViewControllerTest, Screenshots)
{
    // This product is needed for the last picture, where the server must refuse it as recommended
    // too recently.
    ProductRecommendViewController *screen = open(QStringLiteral("76001"));
    type(screen, QStringLiteral("手工米糕用本地糯米，每天清晨现蒸，软糯不粘牙，适合推荐给喜欢传统点心的邻居。"));
    shoot(QStringLiteral("product-recommend"));
    EXPECT_TRUE(uitest::showsTexts(screen->view(), {QStringLiteral("推荐理由"), QStringLiteral("发布"),
                                                    QStringLiteral("/200"), QStringLiteral("同一个商品7天内只能推荐一次")}));
    const QRectF text = screen->textView()->frame();
    EXPECT_EQ(text.size(), QSizeF(320, 135));
    // The counter sits 10 points below the text field, at whatever height the field ends.
    EXPECT_EQ(screen->textLengthLabel()->frame().top(), text.bottom() + 10);
    EXPECT_EQ(screen->rightButton()->titleColor(pf::Control::Normal), QColor(0x00, 0x79, 0xFF));

    // Three over the limit: the counter shows the real length and turns red, and the text is not
    // cut to 200.
    type(screen, QString(203, QChar(u'荐')));
    shoot(QStringLiteral("product-recommend-over-limit"));
    EXPECT_EQ(screen->textLengthLabel()->text(), QStringLiteral("203/200"));
    EXPECT_EQ(screen->textLengthLabel()->textColor(), QColor(0xFF, 0x3A, 0x2F));

    // The reason must be within the limit again, or the tap would raise the length alert and never
    // reach the server.
    type(screen, QStringLiteral("三天前推荐过"));
    tap(screen->rightButton());
    ASSERT_TRUE(waitUntil([] { return shownAlert() != nullptr; }));
    shoot(QStringLiteral("product-recommend-refused"));
    EXPECT_TRUE(uitest::showsTexts(shownAlert(), {QStringLiteral("7天内不能重复推荐"), QStringLiteral("我知道了")}));
}

} // namespace
