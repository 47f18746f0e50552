/*
 * Tests the discover menu and the sorting of its entries into groups and people. DiscoverEntries
 * is checked on plain JSON, the menu itself on the sample server. The menu is made by name and
 * given its entries as properties before it is pushed, because what it holds at that moment
 * decides whether it asks the server. Section 0 shows the groups and section 1 the people, and a
 * selected row opens a different screen for each.
 */
#include "ViewControllers/ChatGroup/ChatGroupTestSupport.h"

#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/ChatGroup/JurvanGroupListViewController.h"
#include "ViewControllers/Discover/DiscoverCell.h"
#include "ViewControllers/Discover/DiscoverDetailViewController.h"
#include "ViewControllers/Discover/DiscoverEntries.h"
#include "ViewControllers/Discover/DiscoverViewController.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using DiscoverScreen = DiscoverViewController;

// Entity 1 marks a group entry and 0 a people entry.
std::shared_ptr<JurvanDiscover> entry(const QString &typeId, const QString &name, qint32 entity)
{
    auto made = std::make_shared<JurvanDiscover>();
    made->typeId = typeId;
    made->name = name;
    made->entity = entity;
    return made;
}

// The discover menu as the conversation list opens it, by name.
class DiscoverViewControllerTest : public chatgrouptest::ChatListScreenTest
{
protected:
    // Returns null if the name leads to no menu. The people go in under the property "discovers",
    // the groups under "groups"; with neither given, the menu starts empty and asks for its
    // entries.
    DiscoverScreen *open(const DiscoverScreen::Entries &groups = {}, const DiscoverScreen::Entries &people = {})
    {
        auto made = ScreenByName::make(QStringLiteral("DiscoverViewController"));
        auto *menu = qobject_cast<DiscoverScreen *>(made.get());
        if (!menu)
            return nullptr;
        // Given up only after the cast has succeeded: on the early return above, the smart pointer
        // still deletes the screen.
        made.release();
        EXPECT_TRUE(ScreenByName::set(menu, "discovers", QVariant::fromValue(people)));
        EXPECT_TRUE(ScreenByName::set(menu, "groups", QVariant::fromValue(groups)));
        return push(menu);
    }
    // Null when the row has no cell at the moment or one of another class.
    DiscoverCell *cell(DiscoverScreen *menu, int section, int row)
    {
        return qobject_cast<DiscoverCell *>(menu->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, row)));
    }
};

} // namespace

TEST(DiscoverEntriesTest, GroupAndPeopleEntriesGoToTheirSectionsOthersNowhere)
{
    // Of the five elements, id 3 goes to the groups and ids 1 and 2 to the people in the order of
    // the reply. Entity 2 and the bare string go nowhere and do not spoil the rest.
    const QJsonArray reply{QJsonObject{{"id", "1"}, {"name", "兴趣推荐"}, {"entity", 0}},
                           QJsonObject{{"id", "3"}, {"name", "同城群组"}, {"entity", 1}},
                           QJsonObject{{"id", "5"}, {"name", "活动广场"}, {"entity", 2}},
                           QJsonValue("not an entry"),
                           QJsonObject{{"id", "2"}, {"name", "附近的人"}}};
    const std::optional<DiscoverEntries> entries = DiscoverEntries::fromReply(reply);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->groups.size(), 1);
    EXPECT_EQ(entries->groups[0]->name, QStringLiteral("同城群组"));
    ASSERT_EQ(entries->people.size(), 2);
    EXPECT_EQ(entries->people[1]->typeId, QStringLiteral("2")) << "no entity reads as a people entry";
    // An object in place of the array is an error reply and gives no value, whereas an array
    // without a usable entry gives a value that is empty. The menu can thus tell a failure from an
    // empty answer.
    EXPECT_FALSE(DiscoverEntries::fromReply(QJsonObject{{"code", 1}, {"message", "未登录进行操作"}}));
    EXPECT_TRUE(DiscoverEntries::fromReply(QJsonArray{QJsonObject{{"entity", 7}}})->isEmpty());
}

TEST_F(DiscoverViewControllerTest, AMenuWithoutEntriesAsksForThemAndShowsBothSections)
{
    DiscoverScreen *menu = open();
    ASSERT_NE(menu, nullptr);
    // The menu starts without rows, so two people rows mean that the reply has been sorted and
    // shown.
    ASSERT_TRUE(waitUntil([&] { return menu->tableView()->numberOfRowsInSection(1) == 2; }));
    uitest::settle();
    shoot(QStringLiteral("discover-menu"));
    EXPECT_EQ(requestsTo(QStringLiteral("discover/types2")).size(), 1);
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("发现"), QStringLiteral("发现群"), QStringLiteral("同城群组"),
                                               QStringLiteral("热门群组"), QStringLiteral("发现人"),
                                               QStringLiteral("兴趣推荐"), QStringLiteral("附近的人")}));
    EXPECT_FALSE(uitest::showsTexts(&window(), {QStringLiteral("活动广场")}));
    EXPECT_EQ(menu->tableView()->numberOfRowsInSection(0), 2);

    DiscoverCell *nearby = cell(menu, 1, 1);
    ASSERT_NE(nearby, nullptr);
    EXPECT_DOUBLE_EQ(nearby->frame().height(), DiscoverCell::kRowHeight);
    EXPECT_FALSE(nearby->iconView()->isHidden());
    EXPECT_FALSE(nearby->iconView()->image().isNull()) << "icon_discover_nearby";
    // The icon is 30 x 30, 15 from the left and centred in height: a content height of 50 would
    // put it at y = 10. The name begins at 15 + 30 + 15 = 60.
    EXPECT_EQ(nearby->iconView()->frame(), QRectF(15, (nearby->contentView()->bounds().height() - 30) / 2, 30, 30));
    EXPECT_EQ(nearby->nameLabel()->frame().left(), 60);
    EXPECT_EQ(nearby->nameLabel()->textColor(), skinColor(SkinPalette::a));
    EXPECT_EQ(nearby->backgroundColor(), QColor(Qt::white));
    const QRectF header = menu->tableView()->rectForHeaderInSection(1);
    EXPECT_EQ(header.height(), DiscoverScreen::kHeaderHeight);
}

TEST_F(DiscoverViewControllerTest, AMenuGivenBothSectionsAsksNothingAndOpensTheEntries)
{
    // Both sections have an entry, which is what spares the request; the test of the failed answer
    // gives groups alone, and there the menu does ask.
    DiscoverScreen *menu = open({entry("3", "同城群组", 1)}, {entry("1", "兴趣推荐", 0)});
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(waitUntil([&] { return menu->tableView()->numberOfRowsInSection(0) == 1; }));
    EXPECT_EQ(menu->activeOperation(), nullptr);
    EXPECT_TRUE(requestsTo(QStringLiteral("discover/types2")).isEmpty());

    // A group entry opens the group list, which gets the title and the entry itself from the menu.
    menu->tableViewDidSelectRowAtIndexPath(menu->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    auto *groups = qobject_cast<JurvanGroupListViewController *>(top());
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->title(), QStringLiteral("同城群组"));
    EXPECT_EQ(groups->discover()->typeId, QStringLiteral("3"));
    EXPECT_EQ(groups->leftNaviButtonType(), 1);
    EXPECT_TRUE(groups->hidesBottomBarWhenPushed());
    // Back to the menu, so that top() below can only be the screen the people entry opens.
    stack->popViewController(false);
    uitest::settle();

    menu->tableViewDidSelectRowAtIndexPath(menu->tableView(), pf::IndexPath(1, 0));
    uitest::settle();
    auto *people = qobject_cast<DiscoverDetailViewController *>(top());
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(people->title(), QStringLiteral("兴趣推荐"));
    EXPECT_EQ(people->discover()->typeId, QStringLiteral("1"));
}

// A failed or empty answer leaves the entries the menu had.
TEST_F(DiscoverViewControllerTest, AFailedAnswerKeepsWhatTheMenuHad)
{
    // The fault has to be in place before the menu is opened, since the request goes out on
    // opening.
    server.faults().inject("/api/discover/types2", sample::Fault::of(sample::Fault::Kind::ServerError));
    DiscoverScreen *menu = open({entry("3", "同城群组", 1)});
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(waitUntil([&] { return toastText() == DiscoverScreen::FailedText; }));
    uitest::settle();
    // The group given at the start is still there and the people section stays empty.
    EXPECT_EQ(menu->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(menu->tableView()->numberOfRowsInSection(1), 0);
}
