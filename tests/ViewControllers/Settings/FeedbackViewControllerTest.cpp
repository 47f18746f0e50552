/*
 * Checks the feedback form from the tap on its send button to the request that reaches a local
 * server. Text and address are set on the page's text view, the outcome is read from the toast or
 * from the recorded requests, and the remembered address is what carries over from one opened page
 * to the next. The last test leaves the page out and checks the text view's two styles alone.
 */
#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Settings/FeedbackViewController.h"
#include "ViewControllers/Shared/Share/JVSDFeedbackTextView.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

namespace {

class FeedbackViewControllerTest : public sharetest::ShareTest
{
protected:
    // The server is a member, so it already exists when this body runs and can give its host. The
    // host must be set before a page sends.
    FeedbackViewControllerTest() { JurvanHttpClient::setAPIHost(server.host()); }

    FeedbackViewController *open()
    {
        auto *feedback = qobject_cast<FeedbackViewController *>(ScreenByName::make(QStringLiteral("FeedbackViewController")).release());
        auto *navigation = new pf::NavigationController(new pf::ViewController);
        window().rootViewController()->presentViewController(navigation, false);
        navigation->pushViewController(feedback, false);
        uitest::settle();
        // Lays out the table now instead of on a later pass, as the tests go straight on to the
        // text view.
        feedback->tableView()->layoutIfNeeded();
        return feedback;
    }
    QString toastText(FeedbackViewController *feedback) const
    {
        // The cast passes a null through, so a page without a toast gives a null string rather
        // than a crash.
        auto *label = qobject_cast<pf::Label *>(feedback->view()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }

    LocalServer server;
};

} // namespace

TEST_F(FeedbackViewControllerTest, RefusesEmptyTextAndInvalidAddressesWithoutARequest)
{
    FeedbackViewController *feedback = open();
    ASSERT_TRUE(feedback->textView());
    // The first case joins blank text to an address and expects the complaint about the text. The
    // others have good text and fail on the address: none, an ending of one letter, an ending of
    // five letters.
    const struct {
        QString text;
        QString address;
        QString toast;
    } cases[] = {
        {QStringLiteral(" \n  "), QStringLiteral("a@b.cn"), FeedbackViewController::EmptyTextMessage},
        {QStringLiteral("好用"), QString(), FeedbackViewController::InvalidEmailMessage},
        {QStringLiteral("好用"), QStringLiteral("a@b.c"), FeedbackViewController::InvalidEmailMessage},
        {QStringLiteral("好用"), QStringLiteral("a@b.abcde"), FeedbackViewController::InvalidEmailMessage},
    };
    for (const auto &c : cases) {
        feedback->textView()->setText(c.text);
        feedback->textView()->setEmailAddress(c.address);
        feedback->sendButtonTapped();
        EXPECT_EQ(toastText(feedback), c.toast) << c.address.toStdString();
    }
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/feedback")).isEmpty());
}

TEST_F(FeedbackViewControllerTest, SendsOnceTheTextAsTypedAndRemembersTheAddress)
{
    FeedbackViewController *feedback = open();
    feedback->textView()->setText(QStringLiteral("  希望增加夜间模式 "));
    feedback->textView()->setEmailAddress(QStringLiteral("ming@yunxi.cn"));
    feedback->sendButtonTapped();
    // The second tap comes while the first request is still running and must not start another,
    // hence the single request expected below.
    feedback->sendButtonTapped();
    // Checked before the wait, so the address has to be stored at the tap and not on the server's
    // answer.
    EXPECT_EQ(FeedbackViewController::rememberedEmail(), QStringLiteral("ming@yunxi.cn"));
    ASSERT_TRUE(waitUntil([&] { return !feedback->isSending(); }));
    const auto sent = server.requests().to(QStringLiteral("/api/feedback"));
    ASSERT_EQ(sent.size(), 1);
    // The text keeps its outer spaces; the address follows on a line of its own after "Email: ".
    EXPECT_EQ(sent.first().param(QStringLiteral("content")), QStringLiteral("  希望增加夜间模式 \nEmail: ming@yunxi.cn"));
}

TEST_F(FeedbackViewControllerTest, FailureKeepsTheTextAndTheAddressComesBack)
{
    server.faults().inject(QStringLiteral("/api/feedback"), sample::Fault::of(sample::Fault::Kind::ServerError));
    FeedbackViewController *feedback = open();
    feedback->textView()->setText(QStringLiteral("意见"));
    feedback->textView()->setEmailAddress(QStringLiteral("ming@yunxi.cn"));
    feedback->sendButtonTapped();
    // The failure shows only once the server has answered, so the toast is waited for.
    EXPECT_TRUE(waitUntil([&] { return toastText(feedback) == FeedbackViewController::FailedMessage; }));
    EXPECT_EQ(feedback->textView()->text(), QStringLiteral("意见"));
    window().rootViewController()->dismissViewController(false);
    uitest::settle();
    // A new page, so the address can only come from what the first one remembered, even though its
    // sending failed.
    FeedbackViewController *again = open();
    EXPECT_EQ(again->textView()->emailAddress(), QStringLiteral("ming@yunxi.cn"));
    shoot(QStringLiteral("settings_feedback.png"));
}

TEST_F(FeedbackViewControllerTest, TextViewStylesAndPlaceholder)
{
    JVSDFeedbackTextView email(QRectF(0, 0, 320, 200), JVSDFeedbackTextView::EmailFieldStyle);
    EXPECT_EQ(JVSDFeedbackTextView::hairline(), 0.5);
    // From the height of 200 go 40 for the address field, 0.5 for the line and 5 for the top
    // inset, which leaves 154.5.
    EXPECT_EQ(email.textView()->frame(), QRectF(0, 5, 320, 200 - 40 - 0.5 - 5));
    // The field takes the bottom 40, from 160 to 200, and the width right of 87: 320 - 87 = 233.
    EXPECT_EQ(email.textField()->frame(), QRectF(87, 160, 233, 40));
    JVSDFeedbackTextView count(QRectF(0, 0, 320, 200), JVSDFeedbackTextView::TextCountStyle);
    ASSERT_TRUE(count.textCountView());
    EXPECT_FALSE(count.textField());
    // Null rather than merely empty, as this style has no address field to read.
    EXPECT_TRUE(count.emailAddress().isNull());
    count.setPlaceHolder(QStringLiteral("说点什么"));
    ASSERT_TRUE(count.placeHolderLabel());
    // The editing callbacks are called directly, so no focus is needed. The text is still empty at
    // the end, which is why the placeholder returns.
    count.textViewDidBeginEditing(count.textView());
    EXPECT_TRUE(count.placeHolderLabel()->isHidden());
    count.textViewDidEndEditing(count.textView());
    EXPECT_FALSE(count.placeHolderLabel()->isHidden());
}
