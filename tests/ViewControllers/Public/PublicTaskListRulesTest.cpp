// The conversation list's rules without widgets: a reply's lists, the conversation a push names,
// sections, a delete taken back, and who may delete.
#include "ViewControllers/Public/PublicTaskListRules.h"

#include "Core/Model/JurvanDiscover.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace {

using Rules = PublicTaskListRules;

QJsonValue json(const char *text)
{
    // Text that cannot be read becomes a null value, so a slip in a test's literal shows up as an
    // unusable reply and not as a parse error.
    return pf::JsonReader::read(QByteArray(text)).value_or(QJsonValue());
}

// Three conversations (one group), one people entry, one group entry.
const char *const kReply = R"({"code": 0,
    "tasks": [{"taskId": "t1", "title": "甲", "type": 0}, {"taskId": "g1", "title": "群", "type": 2},
              {"taskId": "2004", "title": "乙", "type": 1}],
    "types": [{"id": "1", "name": "兴趣推荐", "entity": 0}],
    "groups": [{"id": "3", "name": "同城群组", "entity": 1}]})";

// Keeps the order of the list, so comparing the result checks where rows stand as well as which
// are there.
QStringList ids(const Rules::TaskList &tasks)
{
    QStringList taskIds;
    for (const auto &task : tasks)
        taskIds.append(task->taskId);
    return taskIds;
}

TEST(PublicTaskListRulesTest, AReplySplitsGroupsFromPeopleAndKeepsWhatItLacks)
{
    Rules rules;
    const Rules::Answer first = rules.listAnswered(json(kReply), QString());
    ASSERT_TRUE(first.usable);
    ASSERT_TRUE(first.tasks);
    EXPECT_EQ(ids(*first.tasks), QStringList({"t1", "g1", "2004"}));
    EXPECT_EQ(ids(rules.groupTasks()), QStringList({"g1"}));
    EXPECT_EQ(ids(rules.userTasks()), QStringList({"t1", "2004"}));
    EXPECT_TRUE(rules.showsSettingsButton());

    struct Case
    {
        const char *what;
        const char *reply;
        bool usable;
        QStringList people;
        bool settings;
    };
    const Case cases[] = {
        {"no tasks, empty discovery lists: all stays", R"({"code": 0, "tasks": [], "types": [], "groups": []})", true,
         {"t1", "2004"}, true},
        {"tasks of the wrong type", R"({"code": 0, "tasks": {"taskId": "x"}})", true, {"t1", "2004"}, true},
        {"tasks without ids are left out", R"({"code": 0, "tasks": [{"title": "无"}]})", true, {"t1", "2004"}, true},
        {"an error envelope", R"({"code": 2, "message": "缺少会话", "tasks": [{"taskId": "t9"}]})", false,
         {"t1", "2004"}, true},
        {"not a dictionary", R"([{"taskId": "t9"}])", false, {"t1", "2004"}, true},
        {"a new list replaces the rows", R"({"code": 0, "tasks": [{"taskId": "t9", "type": 1}]})", true, {"t9"}, true},
    };
    // The cases run in order on the same rules, which still hold kReply at the start. The first
    // five must leave t1 and 2004 standing and the last replaces them with t9, so a case added
    // after it starts from t9.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Rules::Answer answer = rules.listAnswered(json(c.reply), QString());
        EXPECT_EQ(answer.usable, c.usable);
        EXPECT_EQ(ids(rules.userTasks()), c.people);
        EXPECT_EQ(rules.showsSettingsButton(), c.settings);
    }
}

// A push usually announces someone's first message: that conversation is only in the new list.
TEST(PublicTaskListRulesTest, ThePushedConversationIsLookedUpInTheNewList)
{
    Rules rules;
    // Starts with no rows, so 2004 can come from nowhere but the reply.
    rules.fillTaskArrays({});
    const Rules::Answer found = rules.listAnswered(json(kReply), QStringLiteral("2004"));
    ASSERT_TRUE(found.taskToShow);
    EXPECT_EQ(found.taskToShow->taskId, QStringLiteral("2004"));
    // Compares pointers, not ids: index 2 is the third entry of kReply, and a copy of it would
    // fail here.
    EXPECT_EQ(found.taskToShow, found.tasks->at(2)) << "the record the list holds";

    // The second miss holds although 2004 came with the replies before: an empty tasks list leaves
    // the rows as they are, but the pushed id is looked up in the reply at hand alone.
    EXPECT_FALSE(rules.listAnswered(json(kReply), QStringLiteral("404")).taskToShow);
    EXPECT_FALSE(rules.listAnswered(json(R"({"code": 0, "tasks": []})"), QStringLiteral("2004")).taskToShow);
}

TEST(PublicTaskListRulesTest, SectionsShowTitlesOnlyWithRows)
{
    struct Case
    {
        const char *reply;
        QList<int> rows;
        QStringList titles;
        QList<qreal> headers;
        QList<qreal> footers;
    };
    // A section with a title has a header of 30, one without has 0.1. Footers are 0 where there
    // are rows and 0.1 where there are none, except in section 0, which stays at 0 even when
    // empty, as the last case shows. kReply gives one discovery row, one group (g1) and two people
    // (t1, 2004).
    const Case cases[] = {
        {kReply, {1, 1, 2}, {"", Rules::GroupsTitle, Rules::PeopleTitle}, {0.1, 30, 30}, {0, 0, 0}},
        {R"({"code": 0, "types": [{"id": "1", "name": "兴趣推荐"}], "tasks": [{"taskId": "t1"}]})", {1, 0, 1},
         {"", "", Rules::PeopleTitle}, {0.1, 0.1, 30}, {0, 0.1, 0}},
        {R"({"code": 0})", {0, 0, 0}, {"", "", ""}, {0.1, 0.1, 0.1}, {0, 0.1, 0.1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        Rules rules;
        rules.listAnswered(json(c.reply), QString());
        for (int section = 0; section < Rules::kSectionCount; ++section) {
            EXPECT_EQ(rules.numberOfRowsInSection(section), c.rows.at(section)) << section;
            EXPECT_EQ(rules.headerTitle(section), c.titles.at(section)) << section;
            EXPECT_DOUBLE_EQ(rules.headerHeight(section), c.headers.at(section)) << section;
            EXPECT_DOUBLE_EQ(rules.footerHeight(section), c.footers.at(section)) << section;
        }
    }
    // An entry of one kind is enough for the discovery row but not for the settings button, so the
    // two conditions are checked apart.
    Rules peopleOnly;
    peopleOnly.listAnswered(json(R"({"code": 0, "types": [{"id": "1", "name": "兴趣推荐"}]})"), QString());
    EXPECT_TRUE(peopleOnly.showsDiscoverRow());
    EXPECT_FALSE(peopleOnly.showsSettingsButton()) << "the settings need both kinds of entries";
}

TEST(PublicTaskListRulesTest, ADeleteTakenBackReturnsTheRowToItsPlaceOnce)
{
    Rules rules;
    rules.listAnswered(json(kReply), QString());
    EXPECT_EQ(rules.deleteTitle(Rules::GroupSection), Rules::QuitTitle);
    EXPECT_EQ(rules.deleteTitle(Rules::PeopleSection), Rules::DeleteTitle);
    EXPECT_EQ(rules.deleteTitle(Rules::DiscoverSection), QString());
    // Neither refusal may change the lists: the discovery row is no conversation, and row 5 lies
    // past the two people of kReply.
    EXPECT_FALSE(rules.removeTaskAt(pf::IndexPath(Rules::DiscoverSection, 0)));
    EXPECT_FALSE(rules.removeTaskAt(pf::IndexPath(Rules::PeopleSection, 5)));

    // The returned removal is what restore needs to put the row back. t1 leaves place 0 and must
    // return ahead of 2004, not at the end.
    const auto removal = rules.removeTaskAt(pf::IndexPath(Rules::PeopleSection, 0));
    ASSERT_TRUE(removal);
    EXPECT_EQ(ids(rules.userTasks()), QStringList({"2004"}));
    rules.restore(*removal);
    EXPECT_EQ(ids(rules.userTasks()), QStringList({"t1", "2004"}));
    rules.restore(*removal);
    EXPECT_EQ(ids(rules.userTasks()), QStringList({"t1", "2004"})) << "a row that is back is not added twice";
    EXPECT_EQ(rules.indexPathOfTask(QStringLiteral("2004")), pf::IndexPath(Rules::PeopleSection, 1));
    EXPECT_EQ(rules.indexPathOfTask(QStringLiteral("g1")), pf::IndexPath(Rules::GroupSection, 0));
    EXPECT_FALSE(rules.indexPathOfTask(QStringLiteral("404")).isValid());

    // removeGroup takes the record itself, where removeTaskAt takes a place in the table.
    EXPECT_TRUE(rules.removeGroup(rules.groupTasks().first()));
    EXPECT_TRUE(rules.groupTasks().isEmpty());
}

TEST(PublicTaskListRulesTest, OnlyAnonymousUsersWithoutAVipDeviceOfTheirOwnLoginMayNotDelete)
{
    struct Case
    {
        bool anonymous;
        qint32 loginType;
        bool vip;
        bool mayDelete;
    };
    // In the anonymous cases login type 0 is refused even with VIP, and login type 1 may delete
    // with VIP but not without. The two cases that are not anonymous may delete without VIP,
    // whatever the login type.
    const Case cases[] = {{false, 0, false, true}, {true, 0, true, false}, {true, 1, false, false},
                          {true, 1, true, true}, {false, 1, false, true}};
    for (const Case &c : cases)
        EXPECT_EQ(Rules::mayDelete(c.anonymous, c.loginType, c.vip), c.mayDelete)
            << c.anonymous << " " << c.loginType << " " << c.vip;
}

} // namespace
