#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "ViewControllers/BaseViewController/ColumnOpener.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include <QJsonObject>

namespace {

using frametest::FrameTest;

std::shared_ptr<JurvanClip> column(qint32 type, qint32 sub = 0, qint32 layout = 1)
{
    auto clip = JurvanClip::fromDictionary(QJsonObject{{"clipId", 300 + type}, {"name", "栏目"}, {"type", type}});
    clip->sub = sub;
    clip->layout = layout;
    return clip;
}

class ColumnOpenerTest : public FrameTest
{
protected:
    ColumnOpenerTest() : screens(RegisteredColumnScreens::allNames() + QStringList{"CommercialStreetColumnViewController"})
        , tasksListInPublic(WelmAppInfoManager::defaultManager().showTasksListInPublic())
    {
        WelmAppInfoManager::defaultManager().settings().showTasksListInPublic = false;
        home = new ColumnTestScreen(QStringLiteral("home"));
        stack = new JurvanNavigationController(home);
        showRoot(stack);
    }
    ~ColumnOpenerTest() override
    {
        WelmAppInfoManager::defaultManager().settings().showTasksListInPublic = tasksListInPublic;
        pf::OverlayDialog::dismissAllAsCancelled();
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    }

    RegisteredColumnScreens screens;
    bool tasksListInPublic;
    QPointer<ColumnTestScreen> home;
    QPointer<JurvanNavigationController> stack;
};

// Every kind of column reaches its screen class through the registry.
TEST_F(ColumnOpenerTest, EachKindOfColumnOpensItsScreenByName)
{
    struct Case
    {
        qint32 type, sub, layout;
        QString screen; // empty: nothing opens
    };
    const QList<Case> cases{
        {0, 0, 1, "JVNavigationBarViewController"}, // the feeds under a bar
        {0, 0, 64, "JurvanSecondhandViewController"},
        {2, 0, 128, "JurvanFeedForumViewController"},
        {3, 0, 256, "JurvanFeedForumViewController"},
        {1, 0, 0, "JVSDExternalViewController"},
        {4, 0, 0, "ForumViewController"},
        {5, 0, 0, "SearchArticlesViewController"},
        {6, 0, 0, "PublicViewController"},
        {10, 0, 0, "JurvanDeliverPostViewController"},
        {11, 0, 0, "JVNavigationBarViewController"},
        {12, 0, 0, "TabNaviFeedsViewController"},
        {13, 0, 0, "SettingsViewController"},
        {14, 0, 0, "UserHomeViewController"},
        {15, 0, 0, "JurvanDeliverPostViewController"},
        {16, 0, 0, "CodeScannerViewController"},
        {17, 0, 0, ""},
        {18, 0, 0, "SquareViewController"},
        {19, 0, 0, "SPCategoryViewController"},
        {20, 0, 1, "JVNavigationBarViewController"},
        {21, 0, 0, "CommercialStreetColumnViewController"},
        {14, 1, 0, "ShopListViewController"},
        {0, 2, 0, "JurvanServiceProviderListViewController"},
        {14, 3, 0, "CouponFeedListViewController"},
        {0, 4, 0, "CommercialColumnViewController"},
        {0, 5, 0, "CommercialColumnViewController"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 sub %2 layout %3").arg(c.type).arg(c.sub).arg(c.layout).toStdString());
        std::unique_ptr<pf::ViewController> screen = ColumnOpener::screenForColumn(column(c.type, c.sub, c.layout), home);
        const QString made = !screen ? QString()
            : screen->objectName().isEmpty() ? QString::fromLatin1(screen->metaObject()->className())
                                             : screen->objectName();
        EXPECT_EQ(made, c.screen);
        if (screen) {
            EXPECT_TRUE(screen->hidesBottomBarWhenPushed());
        }
    }
}

TEST_F(ColumnOpenerTest, TheOpenedScreenIsPushedWithItsColumn)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    const auto feed = column(0);
    ColumnOpener::open(feed, home);
    uitest::settle();
    // The feeds screen has no bar of its own: it is pushed under the bar container's back button.
    auto *wrapper = qobject_cast<ColumnTestScreen *>(stack->topViewController());
    ASSERT_NE(wrapper, home.data());
    EXPECT_EQ(wrapper->objectName(), QStringLiteral("JVNavigationBarViewController"));
    EXPECT_EQ(wrapper->title(), QStringLiteral("栏目"));
    EXPECT_EQ(wrapper->leftNaviButtonType(), 1);
    auto *pushed = qobject_cast<ColumnTestScreen *>(wrapper->child());
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->objectName(), QStringLiteral("FeedsViewController"));
    EXPECT_EQ(pushed->title(), QStringLiteral("栏目"));
    EXPECT_EQ(pushed->clip, feed);
    EXPECT_EQ(pushed->sourceType, 1);
    EXPECT_EQ(pushed->givenBar, wrapper->navigationBar()) << "the feeds fill the container's bar";

    ColumnOpener::open(column(0, 5), home);
    uitest::settle();
    auto *commerce = qobject_cast<ColumnTestScreen *>(stack->topViewController());
    EXPECT_EQ(commerce->objectName(), QStringLiteral("CommercialColumnViewController"));
    EXPECT_TRUE(commerce->segmentedBarHidden) << "sub 5 has no segmented bar";
}

TEST_F(ColumnOpenerTest, ASignedInColumnAsksAnAnonymousUserToSignIn)
{
    auto membersOnly = column(0);
    membersOnly->role = QStringLiteral("1");
    for (const auto &clip : {membersOnly, column(14)}) {
        ColumnOpener::open(clip, home);
        uitest::settle();
        EXPECT_EQ(stack->topViewController(), home.data());
        EXPECT_EQ(pf::OverlayDialog::presentedCount(), 1);
        pf::OverlayDialog::dismissAllAsCancelled();
    }
}

} // namespace
