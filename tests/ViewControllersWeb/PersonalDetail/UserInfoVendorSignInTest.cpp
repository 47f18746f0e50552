#include "ViewControllers/PersonalDetail/UserInfoTestSupport.h"

#include "ViewControllers/Shared/OpenAuth/OpenAuthViewController.h"

namespace {

using userinfotest::UserInfoTest;

// An unbound vendor's row opens the vendor's sign-in page, a web page.
TEST_F(UserInfoTest, AnUnboundVendorsRowOpensItsSignInPage)
{
    auto *editor = openWithVendors();
    tapRow(editor, QStringLiteral("豆瓣"));
    EXPECT_TRUE(waitUntil([&] { return qobject_cast<OpenAuthViewController *>(stack->presentedViewController()); }));
    stack->dismissViewController(false);
    uitest::settle();
}

} // namespace
