#include "ViewControllers/AccountTestSupport.h"

#include "Core/Application/JurvanAppDelegateBridges.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Input/JVSDTextView.h"
#include "Vendors/QQ/QQClient.h"
#include "Vendors/QQ/QQClientStandIn.h"
#include "ViewControllers/Launch/AccountLoginViewController.h"
#include "ViewControllers/Launch/JurvanNewLoginViewController.h"
#include "ViewControllers/Launch/JurvanVendorCellView.h"
#include "ViewControllers/Launch/JurvanVendorsListView.h"
#include "ViewControllers/Registration/ConfirmDetailViewController.h"
#include "ViewControllers/Registration/PhoneBindingSocialViewController.h"
#include "ViewControllers/Registration/PhoneRegisterViewController.h"
#include "ViewControllers/Registration/UserBindedLoginViewController.h"
#include "ViewControllers/Registration/UserBindedRebindViewController.h"

#include <QJsonArray>
#include <QPointer>
#include <QJsonDocument>

namespace {

using accounttest::AccountTest;

// The platform bridges of a test: every sign-in answers what the test set, on a later turn.
class AnsweringBridges : public JurvanAppDelegateBridges
{
public:
    // The three platforms share one answer, so a test sets result and error without regard to the
    // vendor it picks.
    void sinaweiboAuthorizeWithCompletionBlock(SocialCompletion completion) override { answer(std::move(completion)); }
    void tencentAuthorizeWithCompletionBlock(SocialCompletion completion) override { answer(std::move(completion)); }
    void wxAuthorizeWithCompletionBlock(SocialCompletion completion) override { answer(std::move(completion)); }

    QVariantMap result;
    std::optional<pf::Error> error;
    int requests = 0;

private:
    void answer(SocialCompletion completion)
    {
        ++requests;
        // The completion gets copies taken at the time of the call, so a test may set the next
        // answer while this one is pending. Posting it leaves a moment in which the busy toast can
        // be observed.
        pf::MainQueue::post([completion, result = result, error = error] { completion(result, error); });
    }
};

class JurvanNewLoginViewControllerTest : public AccountTest
{
protected:
    // Vendors are stored before a page is opened, because the page builds its list from them. The
    // set mixes ids it can offer with ids it has to leave out.
    JurvanNewLoginViewControllerTest() : bridges(std::make_shared<AnsweringBridges>())
    {
        JurvanAppDelegateBridges::install(bridges);
        WelmAppInfoManager::defaultManager().settings().qqAppId = QStringLiteral("1105");
        storeVendors({"11", "12", "13", "14", "15", "16", "20"});
    }
    // Undoes the global state, so that a following test does not inherit these bridges, the QQ
    // client or the vendor list.
    ~JurvanNewLoginViewControllerTest() override
    {
        JurvanAppDelegateBridges::install(nullptr);
        QQClient::install(nullptr);
        JurvanAppStatus::sharedInstance().isQQAvailable = false;
        WelmAppInfoManager::defaultManager().settings().qqAppId = QString();
        SocialVendors::didGetVendorsData(QJsonArray());
    }
    // Goes through the same entry point that takes the server's vendor data, with each vendor
    // marked as not yet bound.
    static void storeVendors(const QStringList &ids)
    {
        QJsonArray vendors;
        for (const QString &id : ids)
            vendors.append(QJsonObject{{"id", id}, {"binded", 0}});
        SocialVendors::didGetVendorsData(vendors);
    }
    JurvanNewLoginViewController *openLanding()
    {
        auto *landing = new JurvanNewLoginViewController;
        push(landing);
        return landing;
    }
    QStringList listedVendorIds(JurvanNewLoginViewController *landing)
    {
        QStringList ids;
        for (const auto &vendor : landing->vendorsListView()->data())
            ids.append(vendor->vendorId);
        return ids;
    }
    // Carries no "key" object, so for a microblog vendor it stands for one without an app key.
    std::shared_ptr<JurvanVendor> vendor(const QString &id)
    {
        return JurvanVendor::fromDictionary(QJsonObject{{"id", id}});
    }
    // Through the social binding screen to the account that already owns the phone.
    void bindOwnedPhone(const QString &phone)
    {
        // The social binding screen must already be on top. A failed ASSERT leaves this helper
        // alone, so callers check the top screen again afterwards.
        auto *social = qobject_cast<PhoneBindingSocialViewController *>(top());
        ASSERT_TRUE(social);
        social->phoneTextView()->setText(phone);
        social->handleGetCodeCellTap();
        // The countdown shows that the code request went through; the code is entered after that.
        ASSERT_TRUE(waitUntil([&] { return social->isCountingDown(); }));
        EXPECT_EQ(toastText(), QString()) << "a phone in use is no failure here";
        EXPECT_EQ(paramsOf(QStringLiteral("/api/member/sendSms"))["send"], QStringLiteral("1"));
        social->codeTextView()->setText(QStringLiteral("123456"));
        social->nextButtonTapped();
        // Waits for the common base class, since the phone decides which of the two screens
        // appears; the caller checks which one it was.
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<UserBindedBaseViewController *>(top()) != nullptr; }));
    }

    std::shared_ptr<AnsweringBridges> bridges;
};

TEST_F(JurvanNewLoginViewControllerTest, ListsTheVendorsUsableOnThisDevice)
{
    auto *landing = openLanding();
    // Of the seven stored ids, 15 needs the QQ client, 16 needs WeChat and 20 is not supported
    // here, which leaves four.
    EXPECT_EQ(listedVendorIds(landing), (QStringList{"11", "12", "13", "14"}))
        << "no WeChat, no QQ client, no vendor the page cannot sign in with";
    // Four rows of 45 points with three gaps between them: 180 + 45 = 225.
    EXPECT_EQ(landing->vendorsListView()->frame().height(), 4 * 45 + 3 * 15);
    // Every offered button shows: a title on a coloured ground (豆瓣, without an icon picture, too).
    ASSERT_TRUE(uitest::waitForRest(landing->view()));
    QStringList shown;
    for (const auto *cell : landing->vendorsListView()->findChildren<JurvanVendorCellView *>()) {
        // The search also finds cells that carry no vendor or are hidden; these are not offered
        // buttons.
        if (!cell->vendor() || cell->isHidden())
            continue;
        shown.append(cell->vendor()->vendorId);
        EXPECT_FALSE(cell->textButton()->title(pf::Control::Normal).isEmpty()) << cell->vendor()->vendorId.toStdString();
        EXPECT_GT(cell->textButton()->backgroundColor().alpha(), 0) << cell->vendor()->vendorId.toStdString();
        // Either a picture or a text will do as the icon, but not neither.
        EXPECT_TRUE(!cell->iconButton()->image(pf::Control::Normal).isNull()
                    || !cell->iconButton()->title(pf::Control::Normal).isEmpty())
            << cell->vendor()->vendorId.toStdString();
    }
    // findChildren follows the object tree, not the order on screen, so the ids are sorted before
    // comparing.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"11", "12", "13", "14"}));
    writeShot(QStringLiteral("sign-in-vendors"));
    EXPECT_EQ(landing->navigationBar()->leftButton()->title(pf::Control::Normal), QStringLiteral("取消"));
    EXPECT_EQ(landing->navigationBar()->rightButton()->title(pf::Control::Normal), QStringLiteral("注册"));

    // QQ is made available both as an installed client and in the app status. The count then rises
    // from four to five.
    auto qq = std::make_shared<QQClientStandIn>();
    qq->setInstalled(true);
    QQClient::install(qq);
    JurvanAppStatus::sharedInstance().isQQAvailable = true;
    EXPECT_TRUE(JurvanNewLoginViewController::usableVendors().size() == 5) << "QQ shows once its client is there";

    // The first page keeps its list, so the empty store is tested on a newly opened one.
    storeVendors({});
    auto *empty = openLanding();
    EXPECT_FALSE(empty->vendorsListView()) << "no stored vendors: neither header nor list";
}

TEST_F(JurvanNewLoginViewControllerTest, EveryOutcomeOfASocialSignInEndsTheBusyToast)
{
    auto *landing = openLanding();
    // Handed to the delegate method directly, as the page does not list this vendor. It ends
    // before a bridge is asked and without a toast.
    landing->vendorsListViewDidSelectVendorText(landing->vendorsListView(), vendor(QStringLiteral("20")));
    EXPECT_EQ(toastText(), QString()) << "a vendor this page cannot sign in with";
    EXPECT_EQ(bridges->requests, 0);

    landing->vendorsListViewDidSelectVendorText(landing->vendorsListView(), vendor(QStringLiteral("11")));
    EXPECT_EQ(toastTextNow(), JurvanNewLoginViewController::MicroblogUnavailableText)
        << "a microblog without the portal's app key cannot start";
    EXPECT_EQ(bridges->requests, 0);

    // Cancel flag, message and error are all set at once, to show that the words for a cancelled
    // sign-in win.
    bridges->result = {{QStringLiteral("cancel"), true}, {QStringLiteral("message"), QStringLiteral("出错了")}};
    bridges->error = pf::Error::withDescription(QStringLiteral("JurvanUnsucceedErrorDomain"), 10002, QStringLiteral("x"));
    // This vendor carries a token under "key", which gets it past the check that stopped the one
    // above and on to the bridge.
    landing->vendorsListViewDidSelectVendorText(
        landing->vendorsListView(), JurvanVendor::fromDictionary(QJsonObject{{"id", "11"}, {"key", QJsonObject{{"token", "3387206621"}}}}));
    // Read before the posted completion has run, so the busy toast is still up; the answer then
    // replaces it.
    EXPECT_EQ(toastTextNow(), JurvanNewLoginViewController::BindingText);
    EXPECT_TRUE(waitForToast(QStringLiteral("取消授权")));
    // The error from before is still set, but without the cancel flag the general failure words
    // appear. Vendor 16 can be selected here although this device does not list it.
    bridges->result = {};
    landing->vendorsListViewDidSelectVendorText(landing->vendorsListView(), vendor(QStringLiteral("16")));
    EXPECT_TRUE(waitForToast(QStringLiteral("授权失败")));
}

TEST_F(JurvanNewLoginViewControllerTest, ASocialSignInWhosePhoneHasAnAccountEndsInTheAccountLogin)
{
    auto *landing = openLanding();
    // phone set to "1" asks for a phone binding instead of finishing the sign-in, and targetId has
    // to reach the binding screen unchanged.
    bridges->result = {{QStringLiteral("phone"), QStringLiteral("1")}, {QStringLiteral("targetId"), QStringLiteral("t-42")}};
    landing->vendorsListViewDidSelectVendorText(landing->vendorsListView(), vendor(QStringLiteral("15")));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<PhoneBindingSocialViewController *>(top()) != nullptr; }));
    EXPECT_EQ(static_cast<PhoneBindingSocialViewController *>(top())->memberBindTargetId(), QStringLiteral("t-42"));
    // The busy toast must be gone by the time the next screen is up.
    EXPECT_EQ(toastText(), QString());

    bindOwnedPhone(QStringLiteral("13905760001"));
    // The owner's phone and name are shown so that the user can recognise the account.
    auto *bound = qobject_cast<UserBindedLoginViewController *>(top());
    ASSERT_TRUE(bound) << "the owner is an account of this application";
    EXPECT_EQ(bound->phone(), QStringLiteral("13905760001"));
    EXPECT_EQ(bound->name(), QStringLiteral("溪畔阿明"));
    bound->buttonTapped();
    uitest::settle();
    auto *login = qobject_cast<AccountLoginViewController *>(top());
    ASSERT_TRUE(login);
    // The phone is carried over as the account, so just the password is left to enter.
    EXPECT_EQ(login->inputAccount(), QStringLiteral("13905760001"));
    // Going back from the login form leads to the landing page, not into a binding that has been
    // given up.
    EXPECT_EQ(stack->viewControllers(), (QList<pf::ViewController *>{start.data(), landing, login}))
        << "the binding screens are gone";

    login->setInputPassword(QStringLiteral("yunxi123"));
    login->loginIfPossibleWithUserName(login->inputAccount(), login->inputPassword(), {});
    // The landing page was pushed here, so a sign-in pops it together with the login form.
    ASSERT_TRUE(waitUntil([&] { return top() == start.data(); })) << "signed in, the pushed page goes back to its root";
    EXPECT_EQ(JurvanSDLibrary::getCurrentUser()->userId, QStringLiteral("2001"));
}

TEST_F(JurvanNewLoginViewControllerTest, APhoneOfAnotherApplicationCanOnlyBeReplaced)
{
    auto *landing = openLanding();
    // Starts at the binding screen without a vendor sign-in, since the phone alone decides the
    // outcome of this test.
    landing->pushPhoneBindingSocialViewControllerWithTargetId(QStringLiteral("t-7"));
    uitest::settle();
    bindOwnedPhone(QStringLiteral("13905769999"));
    // This phone's owner is not an account of this application, so the screen offers another
    // number instead of a login.
    auto *rebind = qobject_cast<UserBindedRebindViewController *>(top());
    ASSERT_TRUE(rebind);
    EXPECT_EQ(rebind->button()->title(pf::Control::Normal), QStringLiteral("换手机号绑定"));
    rebind->buttonTapped();
    uitest::settle();
    EXPECT_TRUE(qobject_cast<PhoneBindingSocialViewController *>(top())) << "back to enter another number";
}

TEST_F(JurvanNewLoginViewControllerTest, RegistrationComesBackToThePage)
{
    auto *landing = openLanding();
    landing->navigationRightButtonTapped();
    uitest::settle();
    ASSERT_TRUE(qobject_cast<PhoneRegisterViewController *>(top()));
    // The landing page notes itself as the place to return to when registration ends.
    EXPECT_EQ(landing->referredPopToViewController(), landing);
    // Stands in for a finished phone binding without going through the forms. The page is popped
    // to, and the noted target is cleared.
    pf::NotificationCenter::defaultCenter().post(PhoneBindingViewController::PhoneBindingViewControllerDidBindNotification);
    uitest::settle();
    EXPECT_EQ(top(), landing);
    EXPECT_FALSE(landing->referredPopToViewController());

    landing->loginButtonTapped();
    uitest::settle();
    EXPECT_TRUE(qobject_cast<AccountLoginViewController *>(top()));
}

// A registration signs the new member in, so the page opened over the application closes as
// after any sign-in, with the member signed in.
TEST_F(JurvanNewLoginViewControllerTest, ARegistrationLandsSignedInAndClosesThePage)
{
    // Presented in a navigation controller of its own, so closing means dismissing that controller
    // rather than popping.
    auto *landing = new JurvanNewLoginViewController;
    start->presentViewController(new JurvanNavigationController(landing), false);
    uitest::settle();
    landing->navigationRightButtonTapped();
    uitest::settle();
    // The controller may be destroyed when the page closes, so it is held weakly and tested before
    // each use in the wait below.
    QPointer<pf::NavigationController> flow = landing->navigationController();
    ASSERT_TRUE(flow);
    auto *form = qobject_cast<PhoneRegisterViewController *>(flow->topViewController());
    ASSERT_TRUE(form);
    form->phoneTextView()->setText(QStringLiteral("13905762222"));
    form->handleGetCodeCellTap();
    ASSERT_TRUE(waitUntil([&] { return form->isCountingDown(); }));
    form->codeTextView()->setText(QStringLiteral("123456"));
    form->nextButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return flow && qobject_cast<ConfirmDetailViewController *>(flow->topViewController()); }));
    auto *details = static_cast<ConfirmDetailViewController *>(flow->topViewController());
    // Both password fields get the same text, and the nickname is what the member's userName is
    // compared with later.
    type(details, ConfirmDetailViewController::kNickNameTag, QStringLiteral("河边人"));
    type(details, ConfirmDetailViewController::kPasswordTag, QStringLiteral("member-pw"));
    type(details, ConfirmDetailViewController::kRepeatTag, QStringLiteral("member-pw"));
    details->headerButtonTapped();

    // This wait spans the registration, the sign-in that follows it and the dismissal, with a
    // limit of 15 seconds.
    ASSERT_TRUE(waitUntil([&] { return !start->presentedViewController(); }, 15000)) << "the login page closes";
    // Waited for separately, so the test does not depend on whether the page closes before or
    // after the user is set.
    ASSERT_TRUE(waitUntil([] { return JurvanSDLibrary::getCurrentUser() != nullptr; })) << "signed in";
    const auto member = JurvanSDLibrary::getCurrentUser();
    EXPECT_EQ(member->userName, QStringLiteral("河边人"));
    // A guest can be a user object too, so being signed in as a member also takes this flag to be
    // false.
    EXPECT_FALSE(member->isAnoymous);
}

// The page opened over the application closes on a sign-in, and the member hears that it worked.
TEST_F(JurvanNewLoginViewControllerTest, ASignInClosesThePageAndSaysSo)
{
    auto *landing = new JurvanNewLoginViewController;
    start->presentViewController(new JurvanNavigationController(landing), false);
    uitest::settle();
    landing->loginButtonTapped();
    uitest::settle();
    // The login form is pushed inside the presented controller, so the start page's own stack does
    // not contain it.
    auto *login = qobject_cast<AccountLoginViewController *>(landing->navigationController()->topViewController());
    ASSERT_TRUE(login);
    login->loginIfPossibleWithUserName(QStringLiteral("aming"), QStringLiteral("yunxi123"), {});
    // login and landing may be gone after this point and are not touched again.
    ASSERT_TRUE(waitUntil([&] { return !start->presentedViewController(); })) << "the login page closes";
    // Looked for after the page has closed, so the message has to outlive the form that caused it.
    EXPECT_TRUE(waitForToast(AccountLoginViewController::SignedInText));
}

} // namespace
