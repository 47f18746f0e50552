#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/PerAppSettings.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/RectangleNavigation/RectangleViewController.h"
#include "ViewControllers/RectangleNavigation/SimpleClipRectangleCell.h"

#include <QJsonObject>

namespace {

using frametest::FrameTest;

JurvanAppStatus::ClipList columns(int count)
{
    JurvanAppStatus::ClipList list;
    for (int i = 0; i < count; ++i)
        list.append(JurvanClip::fromDictionary(QJsonObject{{"clipId", 200 + i}, {"name", QStringLiteral("栏目%1").arg(i)},
                                                           {"type", i == 1 ? 4 : 0}}));
    return list;
}

class RectangleViewControllerTest : public FrameTest
{
protected:
    RectangleViewControllerTest()
    {
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("41"));
        grid = new RectangleViewController;
        grid->setTitle(QStringLiteral("云溪生活"));
    }
    ~RectangleViewControllerTest() override { JurvanAppStatus::sharedInstance().userColumns.clear(); }

    void show()
    {
        uitest::ImmediateAnimations immediate;
        showRoot(new JurvanNavigationController(grid));
        uitest::settle();
    }

    RegisteredColumnScreens screens;
    QPointer<RectangleViewController> grid;
};

TEST_F(RectangleViewControllerTest, TilesFillPagesOfThreeAcrossAndATapOpensTheColumn)
{
    JurvanAppStatus::sharedInstance().userColumns = columns(7);
    show();
    const int perPage = grid->itemsPerPage();
    EXPECT_EQ(perPage % RectangleViewController::kColumnsPerRow, 0);
    EXPECT_EQ(grid->gridView()->numberOfPages(), 1);
    EXPECT_EQ(grid->pageControl()->numberOfPages(), 1);
    auto *first = qobject_cast<SimpleClipRectangleCell *>(grid->gridView()->itemAtIndexPath(pf::IndexPath(0, 0)));
    auto *fourth = qobject_cast<SimpleClipRectangleCell *>(grid->gridView()->itemAtIndexPath(pf::IndexPath(0, 3)));
    ASSERT_TRUE(first && fourth);
    EXPECT_EQ(first->titleLabel()->text(), QStringLiteral("栏目0"));
    EXPECT_EQ(fourth->frame().x(), first->frame().x()) << "the fourth tile starts the second row";
    EXPECT_GT(fourth->frame().y(), first->frame().bottom() - 1);

    grid->pagingGridViewDidSelectItemAtIndexPath(grid->gridView(), pf::IndexPath(0, 1));
    uitest::settle();
    ASSERT_NE(screens.last(), nullptr);
    EXPECT_EQ(screens.last()->objectName(), QStringLiteral("ForumViewController"));
    EXPECT_EQ(grid->navigationController()->topViewController(), screens.last());

    JurvanAppStatus::sharedInstance().userColumns = columns(perPage + 1);
    grid->reloadColumns();
    EXPECT_EQ(grid->gridView()->numberOfPages(), 2);
    EXPECT_EQ(grid->pageControl()->numberOfPages(), 2);
    EXPECT_EQ(grid->columnAtIndexPath(pf::IndexPath(1, 0)), JurvanAppStatus::sharedInstance().userColumns.last());
}

TEST_F(RectangleViewControllerTest, TheLaunchAnimationMarksTheFirstUse)
{
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("42")); // an application never used here
    JurvanAppStatus::sharedInstance().userColumns = columns(3);
    ASSERT_FALSE(PerAppSettings::hasUsedApp());
    show();
    EXPECT_TRUE(PerAppSettings::hasUsedApp());
    EXPECT_EQ(grid->gridView()->alpha(), 1);
}

} // namespace
