/*
 * Checks the rules a conversation page follows, as plain functions called with values and no page
 * on screen. A row number runs first through the stored messages and then through the pending
 * ones, and the lookup by id uses the same numbering. The other tests cover time separators, the
 * first-use tip, avatars, what a kind of conversation offers, the settings record, the picture
 * album, web links and the key for the last id. takeFirstUse() remembers its calls, so its test
 * works in a temporary data root.
 */
#include "ViewControllers/Public/PublicConversationRules.h"

#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "support/TempDataRoot.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

using ConversationRules = PublicConversationRules;

// By default a received message without a sender; dir 0 is one's own and 2 a notice.
std::shared_ptr<JurvanPublic> message(const QString &id, int dir = 1, const QString &sender = {})
{
    auto made = std::make_shared<JurvanPublic>();
    made->publicId = id;
    made->dir = dir;
    made->type = 0;
    made->publicUserId = sender;
    return made;
}

TEST(PublicConversationRulesTest, RowsShowTheStoredMessagesThenThePendingOnes)
{
    // The id 9502 stands in both lists, as rows 1 and 3, so the row order and the search order can
    // be told apart.
    const ConversationRules::PublicList stored = {message("9501"), message("9502")};
    const ConversationRules::PublicList pending = {message("local-1", 0), message("9502", 0)};
    ASSERT_EQ(ConversationRules::rowCount(stored, pending), 4);
    const QStringList expected = {"9501", "9502", "local-1", "9502"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(ConversationRules::messageAt(stored, pending, row)->publicId, expected.at(row)) << row;
    // Past the end or below 0 the answer is null, so a caller must check it before use.
    EXPECT_EQ(ConversationRules::messageAt(stored, pending, 4), nullptr);
    EXPECT_EQ(ConversationRules::messageAt(stored, pending, -1), nullptr);
    EXPECT_EQ(ConversationRules::messageAt({}, pending, 0)->publicId, "local-1");

    EXPECT_EQ(ConversationRules::rowOf(stored, pending, "local-1"), 2);
    // Pending index 1 plus 2 stored rows gives row 3.
    EXPECT_EQ(ConversationRules::rowOf(stored, pending, "9502"), 3) << "a pending copy is found before the stored one";
    EXPECT_EQ(ConversationRules::rowOf(stored, {}, "9502"), 1);
    EXPECT_EQ(ConversationRules::rowOf(stored, pending, "9999"), -1);
    EXPECT_EQ(ConversationRules::rowOf(stored, pending, ""), -1);
}

TEST(PublicConversationRulesTest, APendingMessageShowsTheTimeAfterMoreThanHalfAnHour)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1700000000);
    ConversationRules::PublicList pending = {message("a", 0), message("b", 0), message("c", 0)};
    pending[0]->postTime = start;
    // Index 1 comes 1800 s after its neighbour and index 2 another 1801 s later, one second over
    // the limit. The first message has none before it, and index 3 lies past the list; both answer
    // false.
    pending[1]->postTime = start.addSecs(1800);
    pending[2]->postTime = start.addSecs(3601);
    EXPECT_FALSE(ConversationRules::pendingSeparatorShown(pending, 0));
    EXPECT_FALSE(ConversationRules::pendingSeparatorShown(pending, 1)) << "exactly 30 minutes";
    EXPECT_TRUE(ConversationRules::pendingSeparatorShown(pending, 2));
    EXPECT_FALSE(ConversationRules::pendingSeparatorShown(pending, 3));
}

TEST(PublicConversationRulesTest, TheTipShowsOncePerConversation)
{
    // Must stand before the first call, so that uses remembered elsewhere do not count.
    TempDataRoot root;
    EXPECT_TRUE(ConversationRules::takeFirstUse("2003"));
    EXPECT_FALSE(ConversationRules::takeFirstUse("2003"));
    EXPECT_TRUE(ConversationRules::takeFirstUse("2009"));
    EXPECT_TRUE(ConversationRules::takeFirstUse("0"));
    EXPECT_FALSE(ConversationRules::takeFirstUse("0"));
}

TEST(PublicConversationRulesTest, WhoseAvatarOpensAHome)
{
    struct Case {
        const char *sender;
        bool opens;
    };
    // 2001 is passed as one's own id, so it opens nothing. Otherwise the sender must be a whole
    // positive number: "20x" fails although it starts with digits.
    const Case cases[] = {{"2009", true}, {"2001", false}, {"0", false}, {"", false},
                          {"-3", false},  {"abc", false}, {"20x", false}};
    for (const Case &c : cases)
        EXPECT_EQ(ConversationRules::opensHomeOf(QString::fromLatin1(c.sender), "2001"), c.opens) << c.sender;
}

TEST(PublicConversationRulesTest, WhatEachKindOfConversationOffers)
{
    struct Case {
        int taskType;
        bool rightButton;
        ConversationRules::SendMessageType sendMessageType;
        bool namesGroupSender;
    };
    const Case cases[] = {{ConversationRules::PublicAccount, false, ConversationRules::BackToConversation, false},
                          {ConversationRules::Person, true, ConversationRules::BackToConversation, false},
                          {ConversationRules::Group, true, ConversationRules::NewConversation, true}};
    for (const Case &c : cases) {
        EXPECT_EQ(ConversationRules::hasRightButton(c.taskType), c.rightButton) << c.taskType;
        EXPECT_EQ(ConversationRules::sendMessageTypeFor(c.taskType), c.sendMessageType) << c.taskType;
        EXPECT_EQ(ConversationRules::showsSenderName(c.taskType, *message("1", 1, "2009")), c.namesGroupSender) << c.taskType;
    }
    // In a group the name is shown only for a received message with a sender; each of these lines
    // breaks one of the conditions.
    EXPECT_FALSE(ConversationRules::showsSenderName(ConversationRules::Group, *message("1", 0, "2001"))) << "one's own message";
    EXPECT_FALSE(ConversationRules::showsSenderName(ConversationRules::Group, *message("1", 2, "2009"))) << "a notice";
    EXPECT_FALSE(ConversationRules::showsSenderName(ConversationRules::Group, *message("1", 1, ""))) << "no sender";
}

// The settings edit the opener's record, else the listed one; a conversation never listed gets a
// record of its own that wants pushes, so that do-not-disturb starts off.
TEST(PublicConversationRulesTest, TheSettingsEditTheOpenersRecordTheListedOneOrANewOne)
{
    const auto task = [](const char *taskId, bool push) {
        auto made = std::make_shared<JurvanPublicTask>();
        made->taskId = QString::fromLatin1(taskId);
        made->push = push;
        return made;
    };
    const auto given = task("2004", false);
    const auto listed = task("2005", false);
    // The list also holds a 2004 record with the other flag, so taking the listed one instead of
    // the opener's would show.
    const ConversationRules::TaskList list = {task("2004", true), listed};

    // Shared pointers compare by address, so the very same record must come back, not an equal
    // copy: edits have to reach the opener.
    EXPECT_EQ(ConversationRules::settingsTask(given, "2004", ConversationRules::Person, "南山骑行者", list), given);
    EXPECT_EQ(ConversationRules::settingsTask(nullptr, "2005", ConversationRules::Person, "绿萝妈妈", list), listed);
    const auto made = ConversationRules::settingsTask(nullptr, "2006", ConversationRules::Person, "青禾", list);
    ASSERT_TRUE(made);
    EXPECT_FALSE(list.contains(made));
    EXPECT_EQ(made->taskId, QStringLiteral("2006"));
    EXPECT_EQ(made->type, ConversationRules::Person);
    EXPECT_EQ(made->title, QStringLiteral("青禾"));
    EXPECT_TRUE(made->push);
}

TEST(PublicConversationRulesTest, TheAlbumOpensAtTheLastPictureOfTheId)
{
    const QStringList pictures = {"p.100.80", "q.50.50", "p.100.80", "r.20.10"};
    // The id stands at 0 and 2, and the later one wins.
    EXPECT_EQ(ConversationRules::albumIndexOf(pictures, "p.100.80"), 2);
    EXPECT_EQ(ConversationRules::albumIndexOf(pictures, "r.20.10"), 3);
    // An unknown id gives 0, and so does an empty list, where 0 is no valid index; a caller must
    // check for emptiness itself.
    EXPECT_EQ(ConversationRules::albumIndexOf(pictures, "missing"), 0);
    EXPECT_EQ(ConversationRules::albumIndexOf({}, "p.100.80"), 0);
}

TEST(PublicConversationRulesTest, OnlyWebLinksOpenInTheWebPage)
{
    struct Case {
        const char *url;
        bool opens;
    };
    const Case cases[] = {{"http://yunxi.example/a", true}, {"HTTPS://yunxi.example", true},
                          {"tel:13800000000", false},       {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},    {"ftp://yunxi.example", false},
                          {"http://", false},               {"", false}};
    for (const Case &c : cases)
        EXPECT_EQ(ConversationRules::opensInWebPage(QUrl(QString::fromLatin1(c.url))), c.opens) << c.url;
}

TEST(PublicConversationRulesTest, TheLastIdKeyFollowsLoginTypeAndVip)
{
    // The VIP key needs both login type 1 and the VIP flag; either one alone keeps the plain key.
    EXPECT_EQ(ConversationRules::lastIdKey(0, false), ConversationRules::LastIdKey);
    EXPECT_EQ(ConversationRules::lastIdKey(0, true), ConversationRules::LastIdKey);
    EXPECT_EQ(ConversationRules::lastIdKey(1, false), ConversationRules::LastIdKey);
    EXPECT_EQ(ConversationRules::lastIdKey(1, true), ConversationRules::LastIdVipKey);
}

} // namespace
