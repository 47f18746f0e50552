/*
 * Launches the app against the sample server, signs a user in and out again, then opens the
 * sign-in page and taps the microblog vendor. The vendors come from the sign-in reply and must be
 * handed over before the page is built, as the test looks for its cell among those the page lists.
 * The outcome is read from the toast in the delegate's window and from the page still being on top
 * of the navigation stack.
 */
#include "App/Shell/ShellTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Launch/JurvanNewLoginViewController.h"
#include "ViewControllers/Launch/JurvanVendorCellView.h"
#include "ViewControllers/Launch/JurvanVendorsListView.h"
#include "ViewControllers/RootInterface/SplashView.h"

namespace {

// The sign-in page of the launched app after a sign-out, with the platform bridges the app
// installs: a vendor whose sign-in cannot start here says so on the page.
class SocialSignInPageTest : public ShellTest
{
protected:
    // The steps depend on their order: the splash and dialogs go first, and the page is pushed
    // only once the sign-out has been answered.
    JurvanNewLoginViewController *openSignInPageAfterSignOut()
    {
        launch();
        // The splash leaves on a timer of its own in the app; the update offer is declined.
        for (SplashView *splash : delegate->window()->findChildren<SplashView *>())
            splash->dismiss();
        pf::OverlayDialog::dismissAllAsCancelled();
        const QJsonValue aming = signInReply(QStringLiteral("aming"));
        // signInReply stores nothing, so the account is set by hand to give the sign-out a user to
        // end.
        JurvanSDLibraryAccount::setUser(JurvanUser::fromDictionary(aming[QStringLiteral("user")]),
                                        aming[QStringLiteral("token")].toString());
        // As the account sign-in does: the reply's social accounts are the ones offered.
        SocialVendors::didGetVendorsData(aming[QStringLiteral("user")][QStringLiteral("vendors")]);
        // Stays empty until the callback runs, which keeps "no answer yet" apart from "answered
        // with a failure".
        std::optional<bool> signedOut;
        JurvanSDLibrarySession::logoutWithCompletionBlock(
            [&signedOut](bool succeeded, const std::optional<pf::Error> &) { signedOut = succeeded; });
        EXPECT_TRUE(waitUntil([&signedOut] { return signedOut.has_value(); }));
        EXPECT_TRUE(signedOut.value_or(false));
        auto *page = new JurvanNewLoginViewController;
        delegate->rootNavigationController()->pushViewController(page, false);
        EXPECT_TRUE(uitest::waitForRest(delegate->window()));
        return page;
    }
    // Gives null when the page has no vendor list or no cell for the id that is not hidden, so a
    // vendor present but hidden counts as not offered.
    static JurvanVendorCellView *vendorCell(JurvanNewLoginViewController *page, const QString &vendorId)
    {
        if (!page->vendorsListView())
            return nullptr;
        for (auto *cell : page->vendorsListView()->findChildren<JurvanVendorCellView *>()) {
            if (cell->vendor() && cell->vendor()->vendorId == vendorId && !cell->isHidden())
                return cell;
        }
        return nullptr;
    }
    // No toast reads as empty text, which the test's wait takes as "nothing said yet".
    QString toastText() const
    {
        auto *label = qobject_cast<pf::Label *>(delegate->window()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label ? label->text() : QString();
    }
};

} // namespace

TEST_F(SocialSignInPageTest, AMicroblogSignInThatCannotStartSaysSo)
{
    JurvanNewLoginViewController *page = openSignInPageAfterSignOut();
    JurvanVendorCellView *microblog = vendorCell(page, QStringLiteral("11"));
    ASSERT_NE(microblog, nullptr) << "新浪微博登录 is offered";
    EXPECT_EQ(microblog->textButton()->title(pf::Control::Normal), QStringLiteral("新浪微博登录"));

    // The button's centre is converted out of its own coordinates because the finger taps in the
    // window's. The wait that follows passes over BindingText, the interim toast, and ends at the
    // first other text.
    const pf::Button *button = microblog->textButton();
    uitest::Finger(*delegate->window()).tap(button->convertPointTo(button->bounds().center(), nullptr));
    ASSERT_TRUE(waitUntil([this] {
        return !toastText().isEmpty() && toastText() != JurvanNewLoginViewController::BindingText;
    })) << "shown: \"" << toastText().toStdString() << '"';
    // The wait accepts any other message, so the exact one is checked here.
    EXPECT_EQ(toastText(), JurvanNewLoginViewController::MicroblogUnavailableText);
    EXPECT_EQ(delegate->rootNavigationController()->topViewController(), page) << "the page stays for another way in";
}
