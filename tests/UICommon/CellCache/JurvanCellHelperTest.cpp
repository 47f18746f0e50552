#include "UICommon/CellCache/JurvanCellHelper.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "UIUtils/Images/JVSDImageCache.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

const QStringList PostKeys{QStringLiteral("postId"), QStringLiteral("postComments")};

TEST(JurvanCellHelperTest, KeysNameTheClassAndTheValuesThatExist)
{
    struct Case
    {
        const char *name;
        std::optional<QVariantMap> keyObject;
        QString key;
    };
    const Case cases[] = {
        {"no key object", std::nullopt, "ForumCell"},
        {"both values", QVariantMap{{"postId", "7001"}, {"postComments", 3}}, "ForumCell+7001+3"},
        {"a missing value is left out", QVariantMap{{"postComments", 0}}, "ForumCell+0"},
        {"nothing held", QVariantMap{}, "ForumCell"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JurvanCellHelper::keyForCellClass("ForumCell", c.keyObject, PostKeys), c.key) << c.name;
}

TEST(JurvanCellHelperTest, HeightsAreKeptPerCountAndNilKeepsTheOldValue)
{
    const QVariantMap post{{"postId", "7002"}, {"postComments", 4}};
    EXPECT_FALSE(JurvanCellHelper::objectForCellClass("NeverStoredCell", post, PostKeys).isValid());
    JurvanCellHelper::setObject(88.5, "HeightCell", post, PostKeys);
    JurvanCellHelper::setObject(QVariant(), "HeightCell", post, PostKeys);
    EXPECT_EQ(JurvanCellHelper::objectForCellClass("HeightCell", post, PostKeys).toDouble(), 88.5);
    const QVariantMap commented{{"postId", "7002"}, {"postComments", 5}};
    EXPECT_FALSE(JurvanCellHelper::objectForCellClass("HeightCell", commented, PostKeys).isValid());
}

TEST(JurvanCellHelperTest, TheObjectCacheEmptiesOnAMemoryWarning)
{
    JurvanCellHelper::setCacheObject(QStringLiteral("label"), "comment-1");
    EXPECT_EQ(JurvanCellHelper::cacheObjectForKey("comment-1").toString(), QStringLiteral("label"));
    pf::NotificationCenter::defaultCenter().post(JVSDImageCache::MemoryWarningNotification);
    EXPECT_FALSE(JurvanCellHelper::cacheObjectForKey("comment-1").isValid());
}

TEST(JurvanCellHelperTest, FilesAreStaleFromSevenDaysOnAndTheFolderIsMade)
{
    const QDateTime now = pf::Clock::now();
    EXPECT_TRUE(JurvanCellHelper::isLongTimeFileWithModificationDate(now.addSecs(-604800)));
    EXPECT_FALSE(JurvanCellHelper::isLongTimeFileWithModificationDate(now.addDays(-6)));
    EXPECT_FALSE(JurvanCellHelper::isLongTimeFileWithModificationDate(QDateTime()));
    const QString folder = JurvanCellHelper::directory();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/JurvanCellHelper")));
    EXPECT_TRUE(QDir(folder).exists());
}

} // namespace
