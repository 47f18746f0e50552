/*
 * Runs the category grid screen against the sample portal, as a signed-in user, as a guest, with a
 * failing server and as a tab. The fixture sets one shop-list column as the user's columns, from
 * which the nearby shops group is made. Table section 0 holds the favourites row and the
 * categories follow from section 1, while parentCategoryForSection() counts the categories alone,
 * from 0. The tests wait for a number of sections, tap grid items through their cell and check
 * which screen was opened and with what record.
 */
#include "ViewControllers/SPDirectory/SPDirectoryTestSupport.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Platform/Foundation/SerialQueues.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanLikedServiceProviderListViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderListViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryItemView.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryTableViewCell.h"
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryViewController.h"

namespace {

using CategoryScreen = SPCategoryViewController;

// Every test starts with the same single shop-list column, so a nearby shops group has exactly one
// item.
class SPCategoryViewControllerTest : public spdirectorytest::SPDirectoryScreenTest
{
protected:
    SPCategoryViewControllerTest()
    {
        shopStreet = std::make_shared<JurvanClip>();
        shopStreet->clipId = QStringLiteral("120");
        shopStreet->name = QStringLiteral("商业街");
        shopStreet->type = 0;
        shopStreet->sub = 1;
        // The columns are shared app state, so they must be set before a screen is made; the
        // constructor runs ahead of the test body.
        JurvanAppStatus::sharedInstance().userColumns = {shopStreet};
    }

    // Waits for the section count, since the grid is filled after the load. It counts the
    // favourites too: six groups make 7. The table is returned even if the wait fails, with the
    // actual count in the message.
    CategoryScreen *open(int sections)
    {
        CategoryScreen *screen = push(new CategoryScreen);
        EXPECT_TRUE(waitUntil([&] {
            uitest::settle();
            return screen->tableView()->numberOfSections() == sections;
        })) << screen->tableView()->numberOfSections();
        uitest::settle();
        return screen;
    }
    static QList<int> rowsPerSection(pf::TableView *table)
    {
        QList<int> rows;
        for (int section = 0; section < table->numberOfSections(); ++section)
            rows << table->numberOfRowsInSection(section);
        return rows;
    }
    // Scrolls the first row of the section into view before asking for its cell. The result is
    // nullptr if the cell is not a grid row, as in the favourites section.
    static SPCategoryTableViewCell *gridRow(CategoryScreen *screen, int section)
    {
        screen->tableView()->scrollToRowAtIndexPath(pf::IndexPath(section, 0), pf::TableView::ScrollPosition::Top, false);
        uitest::settle();
        return qobject_cast<SPCategoryTableViewCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, 0)));
    }
    // The index counts within the first row of the section; nullptr means there is no such item.
    static SPCategoryItemView *item(CategoryScreen *screen, int section, int index)
    {
        SPCategoryTableViewCell *cell = gridRow(screen, section);
        return cell && index < cell->itemViews().size() ? cell->itemViews().at(index) : nullptr;
    }
    // Passes the item view to the cell's own handler, as a touch would. A failed assertion leaves
    // this helper but not the calling test, so callers still check what was opened.
    static void tap(CategoryScreen *screen, int section, int index)
    {
        SPCategoryTableViewCell *cell = gridRow(screen, section);
        ASSERT_TRUE(cell && index < cell->itemViews().size());
        cell->itemViewTapped(cell->itemViews().at(index));
        uitest::settle();
    }

    std::shared_ptr<JurvanClip> shopStreet;
};

} // namespace

TEST_F(SPCategoryViewControllerTest, ShowsFavouritesTheCategoryGridAndTheNearbyShopsInSecondPlace)
{
    signIn(QStringLiteral("aming"));
    CategoryScreen *screen = open(7);
    shoot(QStringLiteral("sp-categories"));
    EXPECT_EQ(requestsTo(QStringLiteral("sp/cats")).size(), 1);
    EXPECT_TRUE(toastText().isNull()) << "the busy toast is gone";
    EXPECT_EQ(screen->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("便民服务"), QStringLiteral("我的收藏"),
                                               QStringLiteral("家政服务"), QStringLiteral("保洁"), QStringLiteral("搬家"),
                                               QStringLiteral("周边店铺"), QStringLiteral("商业街")}));
    // 家政服务 3, 周边店铺 1, 维修服务 2, 医疗健康 2, 便民热线 1, 附近网点 1: no group without items.
    EXPECT_EQ(rowsPerSection(screen->tableView()), (QList<int>{1, 1, 1, 1, 1, 1, 1}));
    // Category index 1 is table section 2, because the favourites take section 0.
    EXPECT_EQ(screen->parentCategoryForSection(1)->catName, QStringLiteral("周边店铺"));

    SPCategoryItemView *moving = item(screen, 1, 1);
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->textLabel()->text(), QStringLiteral("搬家"));
    const qreal rowHeight = moving->superview()->bounds().height();
    // Three items share the width of 320, so each is about 106.67 wide and index 1 starts at that
    // offset.
    EXPECT_EQ(moving->frame(), QRectF(320.0 / 3, 0, 320.0 / 3, rowHeight));
    // The separator's frame is in the item's own coordinates, where x equal to the item's width is
    // its right edge.
    EXPECT_EQ(moving->separator()->frame(), QRectF(320.0 / 3, 0, 0.5, rowHeight)) << "just outside its right edge";

    // Section 1, item 1 is an ordinary sub-category and leads to the real provider list. The
    // screen is popped afterwards so the next tap starts from the grid.
    tap(screen, 1, 1);
    auto *providers = qobject_cast<JurvanServiceProviderListViewController *>(top());
    ASSERT_NE(providers, nullptr);
    EXPECT_EQ(providers->title(), QStringLiteral("搬家"));
    EXPECT_TRUE(providers->hidesBottomBarWhenPushed());
    stack->popViewController(false);
    uitest::settle();

    // Section 2 is the nearby shops group. Its item opens the shop list by name and must pass on
    // the user's own clip, not a category made from it.
    tap(screen, 2, 0);
    ASSERT_NE(lastOpened(), nullptr);
    EXPECT_EQ(lastOpened()->className, QStringLiteral("ShopListViewController"));
    EXPECT_EQ(lastOpened()->request.initializer, ScreenRequest::Initializer::WithClip);
    EXPECT_EQ(lastOpened()->request.record, shopStreet);
    stack->popViewController(false);
    uitest::settle();

    screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    EXPECT_NE(qobject_cast<JurvanLikedServiceProviderListViewController *>(top()), nullptr);
}

// The guest's reply has no "showStreet": no group.
TEST_F(SPCategoryViewControllerTest, WithoutShowStreetThereIsNoNearbyShopsGroup)
{
    // Nobody is signed in here. Without the group the favourites and five categories give 6
    // sections, and the category that was third moves up to index 1.
    CategoryScreen *screen = open(6);
    EXPECT_EQ(screen->parentCategoryForSection(1)->catName, QStringLiteral("维修服务"));
    EXPECT_FALSE(uitest::visibleTexts(&window()).contains(QStringLiteral("周边店铺")));
}

// The archive keeps no columns: its group is made again, so its items still open their shops.
TEST_F(SPCategoryViewControllerTest, AFailedLoadShowsTheArchiveWithTheGroupMadeAgain)
{
    auto housework = JurvanSPCategory::fromDictionary(QJsonObject{{"id", "1"}, {"parent", "0"}, {"name", "家政服务"}});
    auto cleaning = JurvanSPCategory::fromDictionary(QJsonObject{{"id", "11"}, {"parent", "1"}, {"name", "保洁"}});
    // The children are attached by hand here, since the two dictionaries are read separately.
    housework->subCats = QList<std::shared_ptr<JurvanSPCategory>>{cleaning};
    auto group = SPCategoryListRules::nearbyShopsGroup({shopStreet});
    // Drops the clip as an archive would; with it still in place, the last check could pass
    // without the group being made again.
    group->subCats->first()->clip = nullptr;
    JurvanSDLibraryServiceProviders::setSPCategoryToCache({housework, group});
    // The stored categories must be in place before the screen opens and its load fails.
    pf::SerialQueues::waitForAll();
    // No limit is set on this fault, so a repeated request could not succeed and hide the archive.
    server.faults().inject(QStringLiteral("/api/sp/cats"), sample::Fault::of(sample::Fault::Kind::ServerError));

    // Three sections: the favourites, the archived category and the group made again from the
    // user's columns.
    CategoryScreen *screen = open(3);
    EXPECT_EQ(toastText(), CategoryScreen::FailedText);
    EXPECT_EQ(screen->parentCategoryForSection(0)->catName, QStringLiteral("家政服务"));
    tap(screen, 2, 0);
    ASSERT_NE(lastOpened(), nullptr);
    // The archived item had no clip, so this record can only come from the columns set in the
    // fixture.
    EXPECT_EQ(lastOpened()->request.record, shopStreet);
}

TEST_F(SPCategoryViewControllerTest, AsATabItTakesItsColumnAndHasNothingToGoBackTo)
{
    auto column = std::make_shared<JurvanClip>();
    column->clipId = QStringLiteral("121");
    column->name = QStringLiteral("周边服务");
    // Pushed directly later on, as the title must be read first and no section count matters here.
    auto *screen = new CategoryScreen;
    screen->setTabClip(column);
    screen->setShowAsTabbedView(true);
    EXPECT_EQ(screen->tabTitle(), CategoryScreen::DefaultTabTitle) << "no htext";
    // The screen holds the same clip, so a change made after setTabClip() shows in the next
    // tabTitle().
    column->htext = QStringLiteral("找服务");
    EXPECT_EQ(screen->tabTitle(), QStringLiteral("找服务"));
    push(screen);
    // A root screen lies below this one, so it is the tabbed mode that removes the back button.
    // The title comes from the column's name, while htext affects the tab title alone.
    EXPECT_EQ(screen->navigationBar()->leftButton(), nullptr);
    EXPECT_EQ(screen->title(), QStringLiteral("周边服务"));
    EXPECT_EQ(screen->clip(), column);
}
