#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/SecretStore.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "DialogTestSupport.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "support/TempDataRoot.h"
#include "UIUtils/UIViewControllerExtensions.h"

#include <gtest/gtest.h>

namespace {

enum class Who { Nobody, Anonymous, SignedIn };

struct GateCase
{
    qint32 loginType;
    bool vip;
    Who who;
    bool passes;
};

std::string caseName(const GateCase &gateCase)
{
    const char *const who[] = {"Nobody", "Anonymous", "SignedIn"};
    return "LoginType" + std::to_string(gateCase.loginType) + (gateCase.vip ? "Vip" : "NotVip")
        + who[int(gateCase.who)];
}

class SignInGateTest : public ::testing::TestWithParam<GateCase>
{
protected:
    void SetUp() override
    {
        window.setRootViewController(screen);
        uitest::show(window);
        previousLoginType = WelmAppInfoManager::defaultManager().loginType();
    }
    void TearDown() override
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        WelmAppInfoManager::defaultManager().settings().loginType = previousLoginType;
        JurvanAppStatus::sharedInstance().setIsVipNow(false);
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
        uitest::settle();
        // Nothing is written into the temporary folder after it has gone.
        pf::UserDefaults::standardUserDefaults().waitForPendingSaves();
        SecretStore::shared().waitForPendingSaves();
    }

    TempDataRoot dataRoot;
    uitest::ImmediateAnimations immediate;
    pf::Window window;
    pf::ViewController *screen = new pf::ViewController;
    qint32 previousLoginType = 0;
};

TEST_P(SignInGateTest, LetsSignedInUsersAndUnderALoginTypeVipDevicesGoOn)
{
    WelmAppInfoManager::defaultManager().settings().loginType = GetParam().loginType;
    JurvanAppStatus::sharedInstance().setIsVipNow(GetParam().vip);
    if (GetParam().who != Who::Nobody) {
        auto user = std::make_shared<JurvanUser>();
        user->userId = QStringLiteral("1001");
        user->isAnoymous = GetParam().who == Who::Anonymous;
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }

    EXPECT_EQ(UIViewControllerExtensions::isWeiboBinded(screen), GetParam().passes);
    pf::AlertView *prompt = dialogtest::shown<pf::AlertView>(window);
    if (GetParam().passes) {
        EXPECT_EQ(prompt, nullptr);
    } else {
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->title(), QStringLiteral("请先登录"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignInGateTest,
    ::testing::Values(GateCase{0, false, Who::SignedIn, true}, GateCase{1, false, Who::SignedIn, true},
                      GateCase{0, true, Who::Anonymous, false}, GateCase{1, true, Who::Anonymous, true},
                      GateCase{2, true, Who::Nobody, true}, GateCase{1, false, Who::Anonymous, false},
                      GateCase{0, false, Who::Nobody, false}, GateCase{1, false, Who::Nobody, false}),
    [](const ::testing::TestParamInfo<GateCase> &testInfo) { return caseName(testInfo.param); });

} // namespace
