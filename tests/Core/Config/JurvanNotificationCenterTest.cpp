#include "Core/Config/JurvanNotificationCenter.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/VIPStatus.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <limits>

namespace {

using coretest::object;

// A reply of "app/counts" about columns 101 and 102.
QJsonObject counts(const char *last101, qint64 time101, qint64 count101)
{
    return object(QStringLiteral(R"({"code": 0, "user": {"messages": 0, "comments": 0, "msg": 0, "orders": 0,
        "shops": 0, "level": "3", "levelGap": 20}, "last": {"101": %1, "102": 13003}, "time": {"101": %2,
        "102": 1717189800}, "count": {"101": %3, "102": 14, "mpNew": 0}, "contrib": {}, "tasks": {}})")
                      .arg(QLatin1String(last101))
                      .arg(time101)
                      .arg(count101)
                      .toUtf8());
}

QJsonObject withPart(QJsonObject reply, const char *name, const char *part)
{
    reply.insert(QLatin1String(name), object(part));
    return reply;
}

class JurvanNotificationCenterTest : public AppStateTest
{
protected:
    JurvanNotificationCenterTest()
    {
        auto &center = pf::NotificationCenter::defaultCenter();
        for (const QString &name :
             {ClipCountsDidChangeNotification, TotalCountsOfAppDidChangeNotification, UserLevelDidChangeNotification}) {
            center.addObserver(&observer, name, [this, name](const pf::Notification &notification) {
                posted.append(name);
                if (name == UserLevelDidChangeNotification)
                    levelInfo = notification.userInfo();
            });
        }
        setColumns({});
    }
    ~JurvanNotificationCenterTest() override { setColumns({}); }

    static void setColumns(const QStringList &clipIds)
    {
        auto &status = JurvanAppStatus::sharedInstance();
        status.userTabColumns.clear();
        status.userTabMoreColumns.clear();
        auto &columns = status.userColumns;
        columns.clear();
        for (const QString &id : clipIds)
            columns.append(JurvanClip::fromDictionary(QJsonObject{{"clipId", id.toInt()}, {"name", id}}));
    }
    // A store that has taken a first (seen) reply and a latest one.
    std::unique_ptr<JurvanNotificationCenter> storeWith(const QJsonObject &base, const QJsonObject &latest)
    {
        defaults().removeObjectForKey(QStringLiteral("USER_COUNTS_INFO_BASE_KEY(null)_12"));
        defaults().removeObjectForKey(QStringLiteral("USER_COUNTS_INFO_LATEST_KEY(null)_12"));
        auto store = std::make_unique<JurvanNotificationCenter>();
        store->disposeCountsInfo(base);
        store->disposeCountsInfo(latest);
        posted.clear();
        return store;
    }

    QObject observer;
    QStringList posted;
    QVariantMap levelInfo;
};

TEST_F(JurvanNotificationCenterTest, TheFirstReplyBecomesTheSeenCountsSilently)
{
    JurvanNotificationCenter store;
    store.disposeCountsInfo(counts("13001", 100, 18));

    EXPECT_TRUE(posted.isEmpty());
    EXPECT_FALSE(store.baseCountsInfo().contains("code")) << "only the dictionaries are held";
    EXPECT_EQ(store.baseCountsInfo().value("last").toObject().value("101").toInt(), 13001);
    EXPECT_FALSE(store.hasNewContentWithClip("101"));
    EXPECT_EQ(store.badgeNumberOfClip("101"), 0);
    settle();
    EXPECT_TRUE(defaults().dictionaryForKey("USER_COUNTS_INFO_BASE_KEY(null)_12").contains("code"))
        << "stored whole, as received";
}

TEST_F(JurvanNotificationCenterTest, AReplyLikeTheSeenOneIsStoredButAnnouncesNothing)
{
    JurvanNotificationCenter first;
    first.disposeCountsInfo(counts("13001", 100, 18));
    settle();
    JurvanNotificationCenter reloaded;
    reloaded.disposeCountsInfo(counts("13001", 100, 18));

    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(reloaded.latestCountsInfo(), reloaded.baseCountsInfo());
    settle();
    EXPECT_TRUE(defaults().objectForKey("USER_COUNTS_INFO_LATEST_KEY(null)_12").isValid());
}

struct LevelCase
{
    const char *name;
    const char *seen;
    const char *now;
    bool announced;
};

void PrintTo(const LevelCase &c, std::ostream *os)
{
    *os << c.name;
}

class CountsLevelTest
    : public JurvanNotificationCenterTest
    , public ::testing::WithParamInterface<LevelCase>
{
};

TEST_P(CountsLevelTest, ARisingLevelMovesTheSeenLevel)
{
    JurvanNotificationCenter store;
    store.disposeCountsInfo(withPart(
        counts("1", 1, 1), "user", QStringLiteral(R"({"level": "%1", "levelGap": 5})").arg(GetParam().seen).toUtf8()));
    store.disposeCountsInfo(withPart(counts("1", 1, 1), "user",
                                     QStringLiteral(R"({"level": "%1", "levelGap": 9})").arg(GetParam().now).toUtf8()));

    const QJsonObject seenUser = store.baseCountsInfo().value("user").toObject();
    EXPECT_EQ(seenUser.value("level").toString(), QLatin1String(GetParam().now));
    EXPECT_EQ(seenUser.value("levelGap").toInt(), 9);
    const QStringList expected = GetParam().announced
        ? QStringList{UserLevelDidChangeNotification, ClipCountsDidChangeNotification}
        : QStringList{ClipCountsDidChangeNotification};
    EXPECT_EQ(posted, expected);
    if (GetParam().announced) {
        EXPECT_EQ(levelInfo.value("level").toString(), QLatin1String(GetParam().now));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CountsLevelTest,
                         ::testing::Values(LevelCase{"ThreeToFour", "3", "4", true},
                                           LevelCase{"ZeroToOne", "0", "1", false}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct NewContentCase
{
    const char *name;
    QJsonObject seen;
    QJsonObject now;
    const char *clipId;
    bool isNew;
};

void PrintTo(const NewContentCase &c, std::ostream *os)
{
    *os << c.name;
}

class NewContentTest
    : public JurvanNotificationCenterTest
    , public ::testing::WithParamInterface<NewContentCase>
{
};

TEST_P(NewContentTest, AColumnIsNewWhenItsNewestItemChangedAfterTheSeenTime)
{
    const auto store = storeWith(GetParam().seen, GetParam().now);
    const QString clipId = GetParam().clipId ? QString::fromLatin1(GetParam().clipId) : QString();
    EXPECT_EQ(store->hasNewContentWithClip(clipId), GetParam().isNew);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, NewContentTest,
    ::testing::Values(
        NewContentCase{"NewerItemAndTime", counts("13001", 100, 1), counts("13009", 200, 1), "101", true},
        NewContentCase{"SameItemAsNumberAndText", counts("13001", 100, 1), counts("\"13001\"", 200, 1), "101", false},
        NewContentCase{"NewerItemNotNewerTime", counts("13001", 200, 1), counts("13009", 200, 1), "101", false},
        NewContentCase{"NeitherSideKnowsTheColumn", counts("1", 1, 1), counts("2", 2, 1), "103", false},
        NewContentCase{"ColumnUnseenButNowListed", counts("1", 1, 1),
                       withPart(counts("1", 1, 1), "last", R"({"101": 1, "103": 5})"), "103", true},
        NewContentCase{"TasksWithoutLastEntry", counts("1", 1, 1), withPart(counts("1", 1, 1), "tasks", R"({"5": 2})"),
                       "1005", false},
        NewContentCase{"TasksWithLastEntryOnBothSides", withPart(counts("1", 1, 1), "last", R"({"1005": 1})"),
                       withPart(withPart(counts("1", 1, 1), "last", R"({"1005": 1})"), "tasks", R"({"5": "2"})"),
                       "1005", true},
        NewContentCase{"ContribNoticesWithLastEntry", withPart(counts("1", 1, 1), "last", R"({"1003": 1})"),
                       withPart(withPart(counts("1", 1, 1), "last", R"({"1003": 1})"), "contrib", R"({"star": 1})"),
                       "1003", true},
        NewContentCase{"NilColumn", counts("1", 1, 1), counts("2", 2, 1), nullptr, false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(JurvanNotificationCenterTest, BadgesCountWhatIsNewAndTasksSumTheirTexts)
{
    const auto store = storeWith(counts("1", 1, 18),
                                 withPart(withPart(counts("1", 1, 15), "tasks", R"({"5": 2, "6": "0", "7": "abc"})"),
                                          "contrib", R"({"comment": 1, "star": 2, "reply": "3"})"));

    EXPECT_EQ(store->badgeNumberOfClip("101"), -3) << "a latest count below the seen one";
    EXPECT_EQ(store->badgeNumberOfClip("102"), 0);
    EXPECT_EQ(store->badgeNumberOfClip("1005"), 2);
    EXPECT_EQ(store->badgeNumberOfClip("1003"), 6);
    EXPECT_EQ(store->badgeNumberOfClip(QString()), 0);
    EXPECT_TRUE(store->hasNewMessageOfTask("5"));
    EXPECT_FALSE(store->hasNewMessageOfTask("6"));
    EXPECT_FALSE(store->hasNewMessageOfTask("8"));

    store->setTaskMessageHasRead("5");
    EXPECT_FALSE(store->hasNewMessageOfTask("5"));
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(JurvanNotificationCenterTest, BadgesBeyondSixtyFourBitsStopAtTheLimit)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    QJsonObject base = counts("1", 1, 0);
    base.insert("count", object(R"({"101": -9223372036854775808, "102": 9223372036854775807})"));
    QJsonObject latest = withPart(counts("2", 2, 0), "tasks", R"({"5": "9223372036854775807", "6": "1"})");
    latest = withPart(latest, "contrib", R"({"comment": "9223372036854775807", "star": 1, "reply": 1})");
    latest.insert("count", object(R"({"101": 9223372036854775807, "102": -9223372036854775808})"));
    const auto store = storeWith(base, latest);

    EXPECT_EQ(store->badgeNumberOfClip("1005"), largest);
    EXPECT_EQ(store->badgeNumberOfClip("1003"), largest);
    EXPECT_EQ(store->badgeNumberOfClip("101"), largest);
    EXPECT_EQ(store->badgeNumberOfClip("102"), std::numeric_limits<qint64>::min());
}

TEST_F(JurvanNotificationCenterTest, AConversationRowIsNewWhileItsTaskHasUnreadMessages)
{
    const auto store = storeWith(counts("1", 1, 1), withPart(counts("1", 1, 1), "tasks", R"({"5": 2, "6": "0"})"));
    const auto row = [](const char *taskId) {
        return JurvanPublicTask::fromDictionary(QJsonObject{{"taskId", QLatin1String(taskId)}});
    };

    EXPECT_TRUE(row("5")->isNew(*store));
    EXPECT_FALSE(row("6")->isNew(*store));
    EXPECT_FALSE(row("7")->isNew(*store));
    EXPECT_FALSE(JurvanPublicTask::fromDictionary(QJsonObject{})->isNew(*store)) << "no task id";

    store->setTaskMessageHasRead("5");
    EXPECT_FALSE(row("5")->isNew(*store)) << "asked anew, never kept";
}

TEST_F(JurvanNotificationCenterTest, MarkingAColumnSeenTakesItsNewestItem)
{
    setColumns({"101", "102"});
    const auto store = storeWith(counts("13001", 100, 1), counts("13009", 200, 4));
    ASSERT_TRUE(store->hasNewContentWithClip("101"));
    ASSERT_TRUE(store->hasNewContentInThisApp());

    store->setClipToLatest("101");

    EXPECT_FALSE(store->hasNewContentWithClip("101"));
    EXPECT_EQ(store->badgeNumberOfClip("101"), 3) << "counts move only with a new base";
    EXPECT_EQ(posted, QStringList{TotalCountsOfAppDidChangeNotification});
    settle();
    JurvanNotificationCenter reloaded;
    EXPECT_FALSE(reloaded.hasNewContentWithClip("101")) << "the seen side was stored";
}

TEST_F(JurvanNotificationCenterTest, MarkingPseudoColumnsSeenClearsTheirNotices)
{
    const QJsonObject seen = withPart(counts("1", 1, 1), "last", R"({"1005": 1})");
    const auto store = storeWith(
        seen,
        withPart(withPart(counts("1", 1, 1), "last", R"({"1005": 2, "1003": 1})"), "contrib", R"({"comment": 2})"));
    store->setClipToLatest("1003");
    EXPECT_TRUE(store->latestCountsInfo().value("contrib").toObject().isEmpty());

    const auto withoutEntry = storeWith(seen, withPart(counts("1", 1, 1), "contrib", R"({"comment": 2})"));
    withoutEntry->setClipToLatest("1003");
    EXPECT_EQ(withoutEntry->badgeNumberOfClip("1003"), 2) << "no \"last\" entry for 1003: nothing happens";
    EXPECT_TRUE(posted.isEmpty());

    store->setClipToLatest("1005");
    EXPECT_EQ(store->latestCountsInfo().value("count").toObject().value("mpNew"), QJsonValue("0"));
    EXPECT_EQ(store->baseCountsInfo().value("count").toObject().value("mpNew"), QJsonValue("0"));
    EXPECT_EQ(store->baseCountsInfo().value("last").toObject().value("1005").toInt(), 2);
}

TEST_F(JurvanNotificationCenterTest, NothingIsNewInTheAppBeforeTheColumnListsExist)
{
    const auto store = storeWith(counts("1", 1, 1), withPart(counts("1", 1, 1), "user", R"({"messages": 4})"));
    EXPECT_TRUE(store->hasNewContentOfCurrentUser());
    EXPECT_FALSE(store->hasNewContentInThisApp());
    setColumns({"102"});
    EXPECT_TRUE(store->hasNewContentInThisApp());
}

TEST_F(JurvanNotificationCenterTest, ZeroingAUserCountAnnouncesIt)
{
    setColumns({"101"});
    const auto store
        = storeWith(counts("1", 1, 1), withPart(counts("1", 1, 1), "user", R"({"orders": 3, "shops": 1})"));
    EXPECT_EQ(store->badgeOfCurrentUserOrders(), QStringLiteral("3"));

    store->setUserOrdersToZero();
    EXPECT_EQ(store->badgeOfCurrentUserOrders(), QStringLiteral("0"));
    EXPECT_EQ(posted, QStringList{ClipCountsDidChangeNotification}) << "the shops are still new";

    store->setUserShopsToZero();
    EXPECT_EQ(posted,
              (QStringList{ClipCountsDidChangeNotification, ClipCountsDidChangeNotification,
                           TotalCountsOfAppDidChangeNotification}));
    EXPECT_TRUE(store->badgeOfCurrentUserShops() == QStringLiteral("0"));
}

TEST_F(JurvanNotificationCenterTest, AColumnPageMovesTheSeenTimeAndNewestItem)
{
    setColumns({"101"});
    const auto store = storeWith(counts("13001", 100, 1), counts("13009", 200, 1));

    store->setClipToLastItemId("101", 13009);
    store->setClipToLastItemId("999", 1);
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_FALSE(store->hasNewContentWithClip("101"));

    store->setClipToUpdateTime("101", QStringLiteral("200"));
    store->setClipToUpdateTime("999", QStringLiteral("300"));
    EXPECT_EQ(posted, (QStringList{ClipCountsDidChangeNotification, TotalCountsOfAppDidChangeNotification}));
    EXPECT_EQ(store->baseCountsInfo().value("time").toObject().value("101"), QJsonValue("200"));
    EXPECT_FALSE(store->baseCountsInfo().value("time").toObject().contains("999"));
}

TEST_F(JurvanNotificationCenterTest, EachUserHasItsOwnCounts)
{
    JurvanNotificationCenter store;
    store.disposeCountsInfo(counts("1", 1, 1));
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    JurvanSDLibraryAccount::setCurrentUser(user, false);

    pf::NotificationCenter::defaultCenter().post(VIPStatus::ChangedNotification);

    EXPECT_TRUE(store.baseCountsInfo().isEmpty());
    ASSERT_GE(posted.size(), 2) << "the shared store, once made, announces its own change too";
    EXPECT_EQ(posted.first(2), (QStringList{ClipCountsDidChangeNotification, TotalCountsOfAppDidChangeNotification}));
    store.disposeCountsInfo(counts("2", 2, 2));
    settle();
    EXPECT_TRUE(defaults().objectForKey("USER_COUNTS_INFO_BASE_KEY2001_12").isValid());
    JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
}

TEST_F(JurvanNotificationCenterTest, NullsInAReplyAreLeftOutOfTheStoredCopy)
{
    JurvanNotificationCenter store;
    store.disposeCountsInfo(withPart(counts("1", 1, 1), "user", R"({"level": null, "messages": 1})"));
    settle();

    JurvanNotificationCenter reloaded;
    EXPECT_EQ(reloaded.baseCountsInfo().value("user").toObject(), object(R"({"messages": 1})"));
}

} // namespace
