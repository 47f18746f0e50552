/*
 * Shows the app's standard alerts and the phone sheet over a real window, taps their buttons and
 * checks what follows: a delegate call, a login screen or a dialled number. Each test gets its own
 * window with a root view controller, and animations finish at once. URLs are recorded instead of
 * opened, so a dialled number can be read back. The vendor list, the skin and the URL opener are
 * shared between tests, so whatever changes them puts them back or clears them. Taps wait until
 * the dialog is gone, and settling afterwards lets the work they start finish.
 */
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "DialogTestSupport.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/UiTestSupport.h"
#include "TestScreens.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace {

// Keeps the tapped indexes in order, so a missing or repeated report shows as well as a wrong one.
class Recorder : public pf::AlertViewDelegate
{
public:
    void clickedButtonAtIndex(pf::AlertView *, int index) override { clicked << index; }
    QList<int> clicked;
};

class AlertsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setRootViewController(root);
        uitest::show(window);
        pf::UrlOpener::shared().setRecording(true);
    }
    void TearDown() override
    {
        // A dialog left open by a test would otherwise stay up into the next one. Recording ends
        // only afterwards, so nothing that the dismissal sets off can open a real URL.
        pf::OverlayDialog::dismissAllAsCancelled();
        pf::UrlOpener::shared().setRecording(false);
        uitest::settle();
    }

    // The first member, so it is in force before the window is made and until after the window is
    // destroyed.
    uitest::ImmediateAnimations immediate;
    pf::Window window;
    // Handed to the window in SetUp and not deleted by the fixture.
    pf::ViewController *root = new pf::ViewController;
    Recorder recorder;
};

struct AlertCase
{
    const char *name;
    // Gets both a delegate and a presenter so that all cases share one signature; each uses the
    // one its alert needs, or neither.
    std::function<pf::AlertView *(pf::AlertViewDelegate *, pf::ViewController *)> show;
    QString title;
    QString message;
    QStringList buttons;
};

// AlertsTest already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base in a second time.
class StandardAlertTest : public AlertsTest, public ::testing::WithParamInterface<AlertCase>
{
};

TEST_P(StandardAlertTest, ShowsTheStandardWordsAndButtons)
{
    pf::AlertView *alert = GetParam().show(&recorder, root);
    // Stops here on null, since all the checks below use the alert.
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isPresented());
    EXPECT_EQ(dialogtest::shown<pf::AlertView>(window), alert);
    EXPECT_EQ(alert->title(), GetParam().title);
    EXPECT_EQ(alert->message(), GetParam().message);
    EXPECT_EQ(dialogtest::buttonTitles(alert), GetParam().buttons);
    // Holds for the error alert as well, whose only button is also its cancel button.
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
}

// The login cases expect the words used while no vendors are known. The error alert shows its text
// as the title and leaves the message empty.
INSTANTIATE_TEST_SUITE_P(
    Alerts, StandardAlertTest,
    ::testing::Values(
        AlertCase{"Warning",
                  [](pf::AlertViewDelegate *d, pf::ViewController *) {
                      return JVSDUtilitiesAlerts::showWarningAlertViewWithMessage(QStringLiteral("确定删除吗？"), d);
                  },
                  QStringLiteral("警告"), QStringLiteral("确定删除吗？"), {QStringLiteral("取消"), QStringLiteral("好的")}},
        AlertCase{"BindWeibo",
                  [](pf::AlertViewDelegate *d, pf::ViewController *) {
                      return JVSDUtilitiesAlerts::showBindWeiboAlertViewWithDelegate(d);
                  },
                  QStringLiteral("请先登录"), QStringLiteral("请先登录一个帐号"),
                  {QStringLiteral("取消"), QStringLiteral("好的")}},
        AlertCase{"Login",
                  [](pf::AlertViewDelegate *d, pf::ViewController *) {
                      return JVSDUtilitiesAlerts::showLoginAlertViewWithDelegate(d);
                  },
                  QStringLiteral("请先登录"), QStringLiteral("请先登录一个帐号"),
                  {QStringLiteral("取消"), QStringLiteral("好的")}},
        AlertCase{"LoginWithPresenter",
                  [](pf::AlertViewDelegate *, pf::ViewController *root) {
                      return JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(root);
                  },
                  QStringLiteral("请先登录"), QStringLiteral("请先登录一个帐号"),
                  {QStringLiteral("取消"), QStringLiteral("好的")}},
        AlertCase{"ErrorMessage",
                  [](pf::AlertViewDelegate *, pf::ViewController *) {
                      return JVSDUtilitiesAlerts::alertErrorMessage(QStringLiteral("手机号码格式不正确"));
                  },
                  QStringLiteral("手机号码格式不正确"), QString(), {QStringLiteral("确定")}}),
    [](const ::testing::TestParamInfo<AlertCase> &testInfo) { return std::string(testInfo.param.name); });

// Without vendors the login page offers only an account, so no prompt asks for a social one.
TEST_F(AlertsTest, ThePromptsAskForASocialAccountOnlyWhileTheLoginPageOffersOne)
{
    // One vendor is enough to change the words, even one that is not bound. The text is chosen
    // when the alert is made, so the next alert follows the new list.
    SocialVendors::didGetVendorsData(QJsonArray{QJsonObject{{"id", "11"}, {"name", "微博"}, {"binded", 0}}});
    EXPECT_EQ(JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(root)->message(),
              QStringLiteral("请先登录一个社交帐号"));
    EXPECT_EQ(JVSDUtilitiesAlerts::showBindWeiboAlertViewWithDelegate(&recorder)->message(),
              QStringLiteral("请先登录一个社交帐号"));
    // The list is shared, so emptying it also restores the wording that the other tests expect.
    SocialVendors::didGetVendorsData(QJsonArray());
    EXPECT_EQ(JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(root)->message(),
              QStringLiteral("请先登录一个帐号"));
}

TEST_F(AlertsTest, TappedButtonIsReportedToTheCallersDelegate)
{
    pf::AlertView *alert = JVSDUtilitiesAlerts::showWarningAlertViewWithMessage(QStringLiteral("确定删除吗？"), &recorder);
    // tap returns after the alert is gone, so the pointer must not be used from here on.
    dialogtest::tap(alert, 1);
    EXPECT_EQ(recorder.clicked, QList<int>{1});
}

TEST_F(AlertsTest, AgreeingToLogInPresentsTheLoginScreenInTheAppsNavigationController)
{
    // Makes the login screens available for as long as it lives; the presented one is dismissed
    // before it goes out of scope.
    RegisteredTestScreens screens;
    dialogtest::tap(JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(root), 0);
    uitest::settle();
    EXPECT_EQ(root->presentedViewController(), nullptr) << "取消 does nothing";

    dialogtest::tap(JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(root), 1);
    // The login screen may come up only after the alert has closed, so pending events have to run
    // before the check.
    uitest::settle();
    auto *navigation = qobject_cast<pf::NavigationController *>(root->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    ASSERT_EQ(navigation->viewControllers().size(), 1);
    // Compares by class name through Qt's meta-object, so the test needs no header of the login
    // screen.
    EXPECT_TRUE(navigation->topViewController()->inherits("JurvanNewLoginViewController"));
    root->dismissViewController(false);
}

TEST_F(AlertsTest, LoginScreenIsNotPresentedWhenItsScreensAreNotThere)
{
    // The first list offers the login screen without the navigation controller that should hold
    // it, the second offers nothing. In the first case a screen can be made and then not shown,
    // which is why the number still alive is checked.
    for (const QStringList &names : {QStringList{QStringLiteral("JurvanNewLoginViewController")}, QStringList()}) {
        RegisteredTestScreens screens(names);
        dialogtest::tap(JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(root), 1);
        uitest::settle();
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_EQ(screens.aliveCount(), 0) << "a login screen that cannot be shown is released";
    }

    RegisteredTestScreens screens;
    auto *presenter = new pf::ViewController;
    pf::AlertView *alert = JVSDUtilitiesAlerts::alertLoginWithPresentingViewController(presenter);
    // The presenter dies while the alert is still up, so agreeing must notice that and not use the
    // old pointer.
    delete presenter;
    dialogtest::tap(alert, 1);
    uitest::settle();
    EXPECT_TRUE(screens.made().isEmpty()) << "no presenter left: nothing is made";
}

TEST_F(AlertsTest, PhoneSheetDialsTheNumberThenRunsTheCompletion)
{
    int completions = 0;
    pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(QStringLiteral("0571-88886666"), [&] { ++completions; });
    EXPECT_FALSE(sheet->isPresented()) << "the caller shows it";
    EXPECT_EQ(sheet->title(), QStringLiteral("电话：0571-88886666"));
    EXPECT_EQ(dialogtest::buttonTitles(sheet), QStringList({QStringLiteral("拨打电话"), QStringLiteral("取消")}));
    // The dial button is the destructive one at index 0, which puts cancel at 1, the reverse of
    // the alerts.
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);

    JVSDUtilitiesAlerts::showActionSheetView(sheet);
    ASSERT_EQ(dialogtest::shown<pf::ActionSheet>(window), sheet);
    // The sheet is gone after the tap; the variable is used again only once it holds the new
    // sheet.
    dialogtest::tap(sheet, 0);
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls(), QList<QUrl>{QUrl(QStringLiteral("tel:0571-88886666"))});
    EXPECT_EQ(completions, 1);

    sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(QStringLiteral("13800000000"), [&] { ++completions; });
    JVSDUtilitiesAlerts::showActionSheetView(sheet);
    dialogtest::tap(sheet, 1);
    // Still one URL and one completion, both from the first sheet: cancelling neither dials nor
    // reports.
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
    EXPECT_EQ(completions, 1);
}

// Service numbers and landlines a parsed "tel://" link would dial as IPv4 addresses.
TEST_F(AlertsTest, TheSheetShowsAndDialsTheNumberAsWritten)
{
    const struct {
        const char *given;
        const char *number;
    } cases[] = {
        {"10086", "10086"},
        {"114", "114"},
        {"4294967295", "4294967295"},
        {"+86-571-86000001", "+86-571-86000001"},
        {"tel://10086", "10086"},
        {"tel:114", "114"},
    };
    for (const auto &c : cases) {
        // Cleared for each number, so that the count of 1 below belongs to this one alone.
        pf::UrlOpener::shared().clearRecordedUrls();
        // The completion is left empty, so dialling has to work without one.
        pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(QString::fromUtf8(c.given), {});
        EXPECT_EQ(sheet->title(), QStringLiteral("电话：") + QString::fromUtf8(c.number)) << c.given;
        JVSDUtilitiesAlerts::showActionSheetView(sheet);
        dialogtest::tap(sheet, 0);
        ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1) << c.given;
        EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().first().toString(), QStringLiteral("tel:") + QString::fromUtf8(c.number))
            << c.given;
    }
}

TEST_F(AlertsTest, WithoutANumberTheSheetOnlySaysItCannotCall)
{
    // A null and an empty string count alike as no number.
    for (const QString &phone : {QString(), QStringLiteral("")}) {
        // The completion fails the test if it runs, so the tap on the only button also proves that
        // cancelling does not call it.
        pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(phone, [] { FAIL() << "nothing to call"; });
        EXPECT_EQ(sheet->title(), QStringLiteral("暂时无法拨打电话"));
        EXPECT_EQ(dialogtest::buttonTitles(sheet), QStringList{QStringLiteral("取消")});
        EXPECT_EQ(sheet->cancelButtonIndex(), 0);
        JVSDUtilitiesAlerts::showActionSheetView(sheet);
        dialogtest::tap(sheet, 0);
    }
    EXPECT_TRUE(pf::UrlOpener::shared().recordedUrls().isEmpty());
}

TEST_F(AlertsTest, EmptyColumnPromptIsAHiddenLabelInTheSkinsColour)
{
    // The label takes its colour from the skin's "b" entry under "text"; a value set here lets the
    // test expect an exact colour.
    JurvanSDSkinManager::sharedInstance().setUp(QVariantMap{{QStringLiteral("text"), QVariantMap{{QStringLiteral("b"), QStringLiteral("4a4a4a")}}}});
    // The label has no parent yet, so the test has to own and delete it.
    std::unique_ptr<pf::Label> label(JVSDUtilitiesAlerts::noncontentPromptLabel());
    EXPECT_EQ(label->frame(), QRectF(0, 0, 320, 40));
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("该栏目暂无内容"));
    EXPECT_EQ(label->textAlignment(), pf::TextAlignment::Center);
    EXPECT_EQ(pf::Font::size(label->font()), 12);
    EXPECT_EQ(label->textColor(), QColor(0x4a, 0x4a, 0x4a));
    // The skin manager is shared, so its colours are set up again for later tests.
    JurvanSDSkinManager::sharedInstance().setupColorDict();
}

} // namespace
