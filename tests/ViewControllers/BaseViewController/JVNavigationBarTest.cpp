#include "ViewControllers/FrameTestSupport.h"
#include "ViewControllers/RecordingScreen.h"

#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

namespace {

using frametest::FrameTest;

class JVNavigationBarTest : public FrameTest
{
protected:
    JVNavigationBar bar{QRectF(0, 0, 320, 64)};
};

TEST_F(JVNavigationBarTest, ViewsThatFitTheBandMoveUnderTheStatusBar)
{
    bar.setLeftButton(JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back));
    bar.setTitle(QStringLiteral("本地新闻"));
    auto *tall = new pf::View(QRectF(200, 0, 40, 50));
    bar.addSubview(tall);

    EXPECT_EQ(bar.leftButton()->frame(), QRectF(0, 27, 49, 30));
    EXPECT_EQ(bar.titleLabel()->frame(), QRectF(80, 20, 160, 44));
    EXPECT_EQ(bar.bottomLine()->frame(), QRectF(0, 63.5, 320, 0.5));
    EXPECT_EQ(tall->frame(), QRectF(200, 20, 40, 44));
}

TEST_F(JVNavigationBarTest, LeftButtonTypesFollowTheTable)
{
    struct Case {
        int type;
        const char *title;
        QRectF frame;
    };
    const Case cases[] = {{0, "关闭", QRectF(10, 7, 44, 30)}, {3, "取消", QRectF(10, 7, 44, 30)},
                          {4, "更多", QRectF(10, 7, 44, 30)}, {1, "", QRectF(0, 7, 49, 30)}};
    for (const Case &c : cases) {
        std::unique_ptr<pf::Button> button(JVNavigationBar::navigationLeftButtonWithType(c.type));
        ASSERT_TRUE(button) << c.type;
        EXPECT_EQ(button->title(pf::Control::Normal), QString::fromUtf8(c.title)) << c.type;
        EXPECT_EQ(button->frame(), c.frame) << c.type;
    }
    for (int none : {2, -1, 5})
        EXPECT_EQ(JVNavigationBar::navigationLeftButtonWithType(none), nullptr) << none;
}

TEST_F(JVNavigationBarTest, NilTitleKeepsTheShownTitleAndTitleViewsReplaceEachOther)
{
    bar.setTitle(QStringLiteral("A"));
    bar.setTitle(QString());
    EXPECT_EQ(bar.title(), QStringLiteral("A"));

    auto *custom = new pf::View(QRectF(0, 0, 100, 30));
    bar.setTitleView(custom);
    EXPECT_EQ(bar.titleLabel()->superview(), nullptr);
    EXPECT_EQ(custom->frame(), QRectF(110, 20, 100, 30));
    bar.setTitleView(custom);
    EXPECT_EQ(custom->frame(), QRectF(110, 20, 100, 30));
}

TEST_F(JVNavigationBarTest, DropDownTriangleLivesInTheTitleAndFlipsOnEachTap)
{
    uitest::ImmediateAnimations immediate;
    bar.addCenterButtonWithTarget(nullptr, {});
    ASSERT_NE(bar.centerButton(), nullptr);
    EXPECT_EQ(bar.centerButtonIcon()->superview(), nullptr) << "no title, no triangle";

    bar.setTitle(QStringLiteral("全部栏目"));
    ASSERT_EQ(bar.centerButtonIcon()->superview(), bar.titleLabel());
    const QRectF icon = bar.centerButtonIcon()->frame();
    EXPECT_EQ(icon.size(), QSizeF(10, 5));
    EXPECT_EQ(icon.center().x(), bar.titleLabel()->bounds().center().x());
    EXPECT_GT(icon.y(), bar.titleLabel()->bounds().center().y());

    bar.resetCenterButtonStatus();
    EXPECT_FALSE(bar.centerButtonSelected());
    bar.centerButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    EXPECT_TRUE(bar.centerButtonSelected());
    EXPECT_EQ(bar.centerButtonIcon()->transform(), QTransform::fromTranslate(0, 7));
    bar.resetCenterButtonStatus();
    uitest::settle();
    EXPECT_FALSE(bar.centerButtonSelected());
    EXPECT_TRUE(bar.centerButtonIcon()->transform().isIdentity());
}

TEST_F(JVNavigationBarTest, ButtonsWithTitlesAlignTowardsTheirEdge)
{
    auto *right = new pf::Button(QRectF(255, 6, 55, 31));
    right->setTitle(QStringLiteral("发布"));
    bar.setRightButton(right);
    EXPECT_EQ(right->contentHorizontalAlignment(), pf::Control::HorizontalAlignment::Right);
    auto *imageOnly = new pf::Button(QRectF(255, 6, 55, 31));
    bar.setRightButton(imageOnly);
    EXPECT_EQ(imageOnly->contentHorizontalAlignment(), pf::Control::HorizontalAlignment::Center);
    uitest::settle();
    EXPECT_EQ(bar.subviews().count(right), 0);
}

TEST_F(JVNavigationBarTest, BarScreenShowsItsTitleAndTheButtonOfItsType)
{
    auto log = std::make_shared<QStringList>();
    auto *root = new RecordingScreen(QStringLiteral("首页"), log);
    auto *noButton = new RecordingScreen(QStringLiteral("无按钮"), log);
    noButton->setLeftNaviButtonType(JVNavigationBar::None);
    auto *navigation = new JurvanNavigationController(root);
    showRoot(navigation);
    navigation->pushViewController(noButton, false);
    uitest::settle();

    EXPECT_EQ(noButton->navigationBar()->title(), QStringLiteral("无按钮"));
    EXPECT_EQ(noButton->navigationBar()->leftButton(), nullptr);
    noButton->setTitle(QStringLiteral("改名"));
    EXPECT_EQ(noButton->navigationBar()->title(), QStringLiteral("改名"));
    noButton->setLeftNaviButtonType(JVNavigationBar::Back);
    EXPECT_EQ(noButton->navigationBar()->leftButton(), nullptr) << "too late: the bar is built";

    uitest::ImmediateAnimations immediate;
    navigation->pushViewController(new RecordingScreen(QStringLiteral("B"), log), false);
    uitest::settle();
    auto *top = qobject_cast<RecordingScreen *>(navigation->topViewController());
    top->navigationBar()->leftButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    EXPECT_EQ(navigation->topViewController(), noButton);
}

} // namespace
