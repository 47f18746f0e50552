#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

std::shared_ptr<JurvanClip> column(const QByteArray &dictionary)
{
    auto clip = JurvanClip::fromDictionary(json(dictionary));
    EXPECT_TRUE(clip) << dictionary.constData();
    return clip;
}

TEST(JurvanClip, ScreenLayoutAndBadgeByTypeSubAndTemplate)
{
    struct Case { QByteArray dictionary; bool taskList; QString screen; qint32 layout; qint32 badge; };
    const Case cases[] = {
        {R"({"name": "no type"})", false, QString(), 1, 0},
        {R"({"type": 0})", false, "FeedsViewController", 1, 2},
        {R"({"type": 0, "template": 6})", false, "JurvanSecondhandViewController", 64, 2},
        {R"({"type": 2, "template": 7})", false, "JurvanFeedForumViewController", 128, 2},
        {R"({"type": 3, "template": 8})", false, "JurvanFeedForumViewController", 256, 0},
        {R"({"type": 11, "template": 1})", false, "JVNavigationBarViewController", 10, 1},
        {R"({"type": 0, "template": 5})", false, "FeedsViewController", 1, 2},
        {R"({"type": 0, "template": 9})", false, "FeedsViewController", 1, 2},
        {R"({"type": 0, "template": "6"})", false, "FeedsViewController", 1, 2},
        {R"({"type": 5, "template": 7})", false, "SearchArticlesViewController", 0, 0},
        {R"({"type": 4})", false, "ForumViewController", 0, 1},
        {R"({"type": 6})", false, "PublicViewController", 0, 1},
        {R"({"type": 6})", true, "PublicTaskListViewController", 0, 1},
        {R"({"type": 14, "sub": 3})", false, "CouponFeedListViewController", 0, 0},
        {R"({"type": 17})", false, "CreateFormViewController", 0, 0},
        {R"({"type": 0, "sub": 1})", false, "JurvanStoreListViewController", 1, 2},
        {R"({"type": 1, "sub": 2})", false, "JurvanServiceProviderListViewController", 0, 0},
        {R"({"type": 9, "sub": 5})", false, "CommercialColumnViewController", 0, 0},
        {R"({"type": 21})", false, "CommercialStreetColumnViewController", 0, 0},
        {R"({"type": 20})", false, "FeedsViewController", 0, 0},
        {R"({"type": -3})", false, "FeedsViewController", 0, 0},
        {R"({"type": 99})", false, "FeedsViewController", 0, 0},
        {R"({"type": "4"})", false, QString(), 1, 0},
    };
    for (const Case &c : cases) {
        const auto clip = column(c.dictionary);
        const QString screen = clip->viewControllerName(c.taskList);
        EXPECT_EQ(screen.isNull(), c.screen.isNull()) << c.dictionary.constData();
        EXPECT_EQ(screen, c.screen) << c.dictionary.constData();
        EXPECT_EQ(clip->layout, c.layout) << c.dictionary.constData();
        EXPECT_EQ(clip->badgeType, c.badge) << c.dictionary.constData();
    }
}

TEST(JurvanClip, ATemplateWithoutLayoutTakesTheApplicationDefault)
{
    struct Case { QString defaultTemplate; QByteArray dictionary; qint32 layout; };
    const Case cases[] = {
        {"6", R"({"type": 0, "template": 5})", 64},
        {"6", R"({"type": 2, "template": 12})", 64},
        {"6", R"({"type": 3, "template": 1})", 10},
        {"12", R"({"type": 11, "template": -1})", 10},
        {"5", R"({"type": 0, "template": 5})", 0},
        {"6", R"({"type": 5, "template": 5})", 0},
        {"", R"({"type": 0, "template": 5})", 1},
    };
    auto &status = JurvanAppStatus::sharedInstance();
    const QString previous = status.buildDefaultTemplate();
    for (const Case &c : cases) {
        status.setBuildDefaultTemplate(c.defaultTemplate);
        EXPECT_EQ(column(c.dictionary)->layout, c.layout) << c.dictionary.constData() << " " << c.defaultTemplate.toStdString();
        EXPECT_EQ(SteetColumn::fromDictionary(json(c.dictionary))->layout, c.layout);
    }
    status.setBuildDefaultTemplate(previous);
    EXPECT_EQ(JurvanClip::fromDictionary(json(R"({"template": 9})"), 34)->layout, 34);
}

TEST(JurvanClip, RoutingWithoutArgumentsReadsTheConfiguration)
{
    auto &manager = WelmAppInfoManager::defaultManager();
    const qint32 naviStyle = manager.naviStyle();
    const bool taskList = manager.showTasksListInPublic();
    const auto conversation = column(R"({"type": 6})");

    manager.setNaviStyle(4);
    manager.settings().showTasksListInPublic = true;
    EXPECT_TRUE(JurvanClip::isSquareNaviStyle());
    EXPECT_EQ(JurvanClip::imageForMoreTabOfLocation(), "tab_more_loc");
    EXPECT_EQ(conversation->imageForMoreTabIfNeeded(), "tab_more_message");
    EXPECT_EQ(conversation->viewControllerName(), "PublicTaskListViewController");
    manager.setNaviStyle(1);
    manager.settings().showTasksListInPublic = false;
    EXPECT_FALSE(JurvanClip::isSquareNaviStyle());
    EXPECT_EQ(JurvanClip::imageForMoreTabOfLocation(), "tab_more_loc_gray");
    EXPECT_EQ(conversation->imageForMoreTabIfNeeded(), "tab_message.png");
    EXPECT_EQ(conversation->viewControllerName(), "PublicViewController");

    manager.setNaviStyle(naviStyle);
    manager.settings().showTasksListInPublic = taskList;
}

TEST(JurvanClip, IconsByType)
{
    struct Case { int type; QString tab; QString more; QString home; };
    const Case cases[] = {
        {0, "tab_article.png", "tab_more_article", QString()},
        {2, QString(), QString(), QString()},
        {5, "tab_search.png", "tab_more_search", "icon_userHome_search"},
        {10, "tab_post.png", "tab_more_contribute", QString()},
        {15, "tab_post.png", "tab_more_post", QString()},
        {16, "tab_scan.png", "tab_more_scan", "icon_userHome_scan"},
        {13, "tab_setting.png", "tab_more_setting", "icon_userHome_setting"},
        {19, "tab_sp.png", "tab_sp", QString()},
        {42, QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        const auto clip = column(QStringLiteral(R"({"type": %1})").arg(c.type).toUtf8());
        EXPECT_EQ(clip->imageForTabNavi(), c.tab) << c.type;
        EXPECT_EQ(clip->imageForMoreTab(), c.more) << c.type;
        EXPECT_EQ(clip->imageForUserHome(), c.home) << c.type;
        EXPECT_EQ(clip->imageForMoreTabIfNeeded(true), c.more) << c.type;
        EXPECT_EQ(clip->imageForMoreTabIfNeeded(false), c.tab) << c.type;
    }
    EXPECT_TRUE(JurvanClip::isSquareNaviStyle(4));
    EXPECT_FALSE(JurvanClip::isSquareNaviStyle(0));
    EXPECT_EQ(JurvanClip::imageForMoreTabOfLocation(true), "tab_more_loc");
    EXPECT_EQ(JurvanClip::imageForMoreTabOfLocation(false), "tab_more_loc_gray");
}

TEST(JurvanClip, IdsTagsAndParams)
{
    EXPECT_EQ(column(R"({"itemId": "12", "clipId": 5})")->clipId, "(null)");
    EXPECT_EQ(column(R"({"itemId": null, "clipId": 5})")->clipId, "(null)");
    EXPECT_EQ(column(R"({"clipId": 5})")->clipId, "5");
    EXPECT_EQ(column(R"({"itemId": 7})")->clipId, "7");

    const auto plain = column(R"({"name": "n"})");
    ASSERT_TRUE(plain->validTags());
    ASSERT_EQ(plain->validTags()->size(), 1);
    EXPECT_EQ(plain->validTags()->first()->name, "全部内容");
    EXPECT_TRUE(plain->validTags()->first()->tagId.isNull());
    EXPECT_FALSE(column(R"({"params": {"noneAll": "1"}})")->validTags());
    EXPECT_TRUE(column(R"({"params": {"noneAll": 1}})")->noneAll());
    EXPECT_FALSE(column(R"({"params": {"noneAll": 2}})")->noneAll());
    const auto tagged = column(R"({"tags": [{"id": 1, "name": "a"}], "params": {}})");
    EXPECT_EQ(tagged->validTags()->size(), 2);

    const auto street = column(R"({"params": {"streetType": "3"}, "editable": 2, "contrib": -1, "following": 0.5})");
    EXPECT_EQ(street->streetType(), 3);
    EXPECT_TRUE(street->editable);
    EXPECT_FALSE(street->contrib);
    EXPECT_TRUE(street->following);
    EXPECT_EQ(street->copy()->streetType(), 0);
}

TEST(JurvanClip, EqualityCopyAndStreetColumns)
{
    const auto clip = column(R"({"itemId": 5, "name": "n", "type": 0, "icon": "i", "url": "u"})");
    EXPECT_TRUE(*clip == *clip);
    const auto copy = clip->copy();
    EXPECT_TRUE(*copy == *clip);
    const auto otherIcon = column(R"({"itemId": 5, "name": "n", "type": 0, "icon": "j"})");
    EXPECT_TRUE(*otherIcon == *clip);
    const auto otherName = column(R"({"itemId": 5, "name": "m", "type": 0})");
    EXPECT_FALSE(*otherName == *clip);

    auto street = SteetColumn::placeholderColumn();
    EXPECT_EQ(street->streetColumnType, 1);
    EXPECT_EQ(street->name, "全部");
    const auto plainCopy = street->copy();
    EXPECT_EQ(plainCopy->codingClassName(), "JurvanClip");
    EXPECT_FALSE(std::dynamic_pointer_cast<SteetColumn>(plainCopy));
    EXPECT_TRUE(clip->description().contains("clipId = 5; name: n; imageId: (null); icon: i; JVSDColumnTypes: 0"));
}

} // namespace
