#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/UserDefaults.h"

#include "support/TempDataRoot.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QTimeZone>

#include <thread>

#include <gtest/gtest.h>

namespace {

class UserDefaultsTest : public ::testing::Test
{
protected:
    TempDataRoot root;
    QString path = QDir(root.path()).filePath("app.defaults");

    // What a later launch reads.
    std::unique_ptr<pf::UserDefaults> reopened(pf::UserDefaults &defaults)
    {
        EXPECT_TRUE(defaults.waitForPendingSaves(5000));
        return std::make_unique<pf::UserDefaults>(path);
    }
};

} // namespace

TEST_F(UserDefaultsTest, OpeningRemovesTheTemporaryOfASaveThatWasKilled)
{
    {
        pf::UserDefaults defaults(path);
        defaults.setObject(QString("token-1"), "user_token");
        ASSERT_TRUE(defaults.waitForPendingSaves(5000));
    }
    QFile stale(path + ".Qx81bZ.tmp");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("half-writ");
    stale.close();

    const pf::UserDefaults later(path);

    EXPECT_FALSE(stale.exists());
    EXPECT_EQ(later.stringForKey("user_token"), "token-1");
}

TEST_F(UserDefaultsTest, EveryKindSurvivesARestart)
{
    pf::UserDefaults defaults(path);
    const QDateTime when(QDate(2014, 5, 6), QTime(7, 8, 9), QTimeZone("Asia/Shanghai"));
    const QVariantMap clipNexts{{"12", "next-a"}, {"13", QVariantList{1, 2.5, false}}};
    defaults.setObject(QString("token-1"), "user_token");
    defaults.setObject(QString(""), "empty");
    defaults.setInteger(1'400'000'000'000, "big");
    defaults.setBool(true, "A1_VIP");
    defaults.setDouble(2.75, "ratio");
    defaults.setObject(when, "locationTime");
    defaults.setObject(QByteArray("\x01\x00\x02", 3), "user");
    defaults.setObject(QStringList{"a", "b"}, "list");
    defaults.setObject(clipNexts, "A1_clipsNexts");
    ASSERT_TRUE(defaults.synchronize());

    const auto later = reopened(defaults);
    EXPECT_EQ(later->stringForKey("user_token"), "token-1");
    EXPECT_FALSE(later->stringForKey("empty").isNull());
    EXPECT_TRUE(later->stringForKey("empty").isEmpty());
    EXPECT_EQ(later->integerForKey("big"), 1'400'000'000'000);
    EXPECT_TRUE(later->boolForKey("A1_VIP"));
    EXPECT_DOUBLE_EQ(later->doubleForKey("ratio"), 2.75);
    EXPECT_EQ(later->objectForKey("locationTime").toDateTime(), when);
    EXPECT_EQ(later->dataForKey("user"), QByteArray("\x01\x00\x02", 3));
    EXPECT_EQ(later->arrayForKey("list"), (QVariantList{"a", "b"}));
    EXPECT_EQ(later->dictionaryForKey("A1_clipsNexts"), clipNexts);
}

TEST_F(UserDefaultsTest, NilRemovesAndEmptyIsKept)
{
    pf::UserDefaults defaults(path);
    defaults.setObject(QString("x"), "a");
    defaults.setObject(QString(), "a");
    defaults.setObject(QByteArray(""), "b");
    defaults.setObject(QString("y"), "c");
    defaults.removeObjectForKey("c");
    const auto later = reopened(defaults);
    EXPECT_FALSE(later->objectForKey("a").isValid());
    EXPECT_TRUE(later->stringForKey("a").isNull());
    EXPECT_FALSE(later->dataForKey("b").isNull());
    EXPECT_FALSE(later->objectForKey("c").isValid());
}

TEST_F(UserDefaultsTest, TypedReadersConvertLikeThePlatform)
{
    pf::UserDefaults defaults(path);
    defaults.setObject(QString(" 42 "), "text42");
    defaults.setObject(QString("YES"), "yes");
    defaults.setObject(QString("no"), "no");
    defaults.setInteger(7, "seven");
    defaults.setObject(QVariantList{1}, "list");
    defaults.setObject(QString("1e30"), "hugeText");
    defaults.setDouble(-1e300, "hugeNumber");
    EXPECT_EQ(defaults.integerForKey("text42"), 42);
    EXPECT_EQ(defaults.integerForKey("hugeText"), 0);
    EXPECT_EQ(defaults.integerForKey("hugeNumber"), 0);
    EXPECT_TRUE(defaults.boolForKey("text42"));
    EXPECT_TRUE(defaults.boolForKey("yes"));
    EXPECT_FALSE(defaults.boolForKey("no"));
    EXPECT_EQ(defaults.stringForKey("seven"), "7");
    EXPECT_TRUE(defaults.stringForKey("list").isNull());
    EXPECT_EQ(defaults.integerForKey("list"), 0);
    EXPECT_TRUE(defaults.dictionaryForKey("list").isEmpty());
    EXPECT_TRUE(defaults.arrayForKey("seven").isEmpty());
    EXPECT_TRUE(defaults.dataForKey("seven").isNull());
}

TEST_F(UserDefaultsTest, RefusedValueChangesNothing)
{
    pf::UserDefaults defaults(path);
    defaults.setObject(QString("kept"), "k");
    defaults.setObject(QPointF(1, 2), "k");
    defaults.setObject(QVariantList{QString("ok"), QVariant::fromValue(nullptr)}, "k");
    EXPECT_EQ(defaults.stringForKey("k"), "kept");
}

TEST_F(UserDefaultsTest, StaleTemporaryFileAndCorruptFile)
{
    {
        pf::UserDefaults defaults(path);
        defaults.setObject(QString("good"), "user_token");
    }
    QFile stale(path + ".x1y2z3.tmp");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("\xd9\xd9\xf7\xa3garbage");
    stale.close();
    EXPECT_EQ(pf::UserDefaults(path).stringForKey("user_token"), "good");

    QFile corrupt(path);
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    corrupt.write("\xd9\xd9\xf7\xa3\x66");
    corrupt.close();
    pf::UserDefaults fresh(path);
    EXPECT_FALSE(fresh.objectForKey("user_token").isValid());
    fresh.setObject(QString("again"), "user_token");
    EXPECT_EQ(reopened(fresh)->stringForKey("user_token"), "again");
}

TEST_F(UserDefaultsTest, ConcurrentWritersAllLand)
{
    pf::UserDefaults defaults(path);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&defaults, t] {
            for (int i = 0; i < 100; ++i)
                defaults.setInteger(i, QStringLiteral("w%1_%2").arg(t).arg(i));
        });
    for (auto &writer : writers)
        writer.join();
    const auto later = reopened(defaults);
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(later->integerForKey(QStringLiteral("w%1_99").arg(t)), 99);
}

TEST_F(UserDefaultsTest, StandardDefaultsFollowTheDataRootAndCanBeReset)
{
    pf::UserDefaults &standard = pf::UserDefaults::standardUserDefaults();
    EXPECT_EQ(&standard, &pf::UserDefaults::standardUserDefaults());
    standard.setObject(QString("v"), "k");
    standard.removePersistentDomain();
    EXPECT_FALSE(standard.objectForKey("k").isValid());
    standard.setObject(QString("v"), "k");
    ASSERT_TRUE(standard.waitForPendingSaves(5000));
    EXPECT_FALSE(QDir(pf::AppFolders::preferencesPath()).entryList(QDir::Files).isEmpty());
    {
        const TempDataRoot other;
        EXPECT_FALSE(pf::UserDefaults::standardUserDefaults().objectForKey("k").isValid());
    }
    EXPECT_EQ(pf::UserDefaults::standardUserDefaults().stringForKey("k"), "v");
}
