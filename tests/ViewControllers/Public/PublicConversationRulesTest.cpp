#include "ViewControllers/Public/PublicConversationRules.h"

#include "Core/Model/JurvanPublic.h"
#include "support/TempDataRoot.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Rules = PublicConversationRules;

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
    const Rules::PublicList stored = {message("9501"), message("9502")};
    const Rules::PublicList pending = {message("local-1", 0), message("9502", 0)};
    ASSERT_EQ(Rules::rowCount(stored, pending), 4);
    const QStringList expected = {"9501", "9502", "local-1", "9502"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Rules::messageAt(stored, pending, row)->publicId, expected.at(row)) << row;
    EXPECT_EQ(Rules::messageAt(stored, pending, 4), nullptr);
    EXPECT_EQ(Rules::messageAt(stored, pending, -1), nullptr);
    EXPECT_EQ(Rules::messageAt({}, pending, 0)->publicId, "local-1");

    EXPECT_EQ(Rules::rowOf(stored, pending, "local-1"), 2);
    EXPECT_EQ(Rules::rowOf(stored, pending, "9502"), 3) << "a pending copy is found before the stored one";
    EXPECT_EQ(Rules::rowOf(stored, {}, "9502"), 1);
    EXPECT_EQ(Rules::rowOf(stored, pending, "9999"), -1);
    EXPECT_EQ(Rules::rowOf(stored, pending, ""), -1);
}

TEST(PublicConversationRulesTest, APendingMessageShowsTheTimeAfterMoreThanHalfAnHour)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1700000000);
    Rules::PublicList pending = {message("a", 0), message("b", 0), message("c", 0)};
    pending[0]->postTime = start;
    pending[1]->postTime = start.addSecs(1800);
    pending[2]->postTime = start.addSecs(3601);
    EXPECT_FALSE(Rules::pendingSeparatorShown(pending, 0));
    EXPECT_FALSE(Rules::pendingSeparatorShown(pending, 1)) << "exactly 30 minutes";
    EXPECT_TRUE(Rules::pendingSeparatorShown(pending, 2));
    EXPECT_FALSE(Rules::pendingSeparatorShown(pending, 3));
}

TEST(PublicConversationRulesTest, TheTipShowsOncePerConversation)
{
    TempDataRoot root;
    EXPECT_TRUE(Rules::takeFirstUse("2003"));
    EXPECT_FALSE(Rules::takeFirstUse("2003"));
    EXPECT_TRUE(Rules::takeFirstUse("2009"));
    EXPECT_TRUE(Rules::takeFirstUse("0"));
    EXPECT_FALSE(Rules::takeFirstUse("0"));
}

TEST(PublicConversationRulesTest, WhoseAvatarOpensAHome)
{
    struct Case {
        const char *sender;
        bool opens;
    };
    const Case cases[] = {{"2009", true}, {"2001", false}, {"0", false}, {"", false},
                          {"-3", false},  {"abc", false}, {"20x", false}};
    for (const Case &c : cases)
        EXPECT_EQ(Rules::opensHomeOf(QString::fromLatin1(c.sender), "2001"), c.opens) << c.sender;
}

TEST(PublicConversationRulesTest, WhatEachKindOfConversationOffers)
{
    struct Case {
        int taskType;
        bool rightButton;
        Rules::SendMessageType sendMessageType;
        bool namesGroupSender;
    };
    const Case cases[] = {{Rules::PublicAccount, false, Rules::BackToConversation, false},
                          {Rules::Person, true, Rules::BackToConversation, false},
                          {Rules::Group, true, Rules::NewConversation, true}};
    for (const Case &c : cases) {
        EXPECT_EQ(Rules::hasRightButton(c.taskType), c.rightButton) << c.taskType;
        EXPECT_EQ(Rules::sendMessageTypeFor(c.taskType), c.sendMessageType) << c.taskType;
        EXPECT_EQ(Rules::showsSenderName(c.taskType, *message("1", 1, "2009")), c.namesGroupSender) << c.taskType;
    }
    EXPECT_FALSE(Rules::showsSenderName(Rules::Group, *message("1", 0, "2001"))) << "one's own message";
    EXPECT_FALSE(Rules::showsSenderName(Rules::Group, *message("1", 2, "2009"))) << "a notice";
    EXPECT_FALSE(Rules::showsSenderName(Rules::Group, *message("1", 1, ""))) << "no sender";
}

TEST(PublicConversationRulesTest, TheAlbumOpensAtTheLastPictureOfTheId)
{
    const QStringList pictures = {"p.100.80", "q.50.50", "p.100.80", "r.20.10"};
    EXPECT_EQ(Rules::albumIndexOf(pictures, "p.100.80"), 2);
    EXPECT_EQ(Rules::albumIndexOf(pictures, "r.20.10"), 3);
    EXPECT_EQ(Rules::albumIndexOf(pictures, "missing"), 0);
    EXPECT_EQ(Rules::albumIndexOf({}, "p.100.80"), 0);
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
        EXPECT_EQ(Rules::opensInWebPage(QUrl(QString::fromLatin1(c.url))), c.opens) << c.url;
}

TEST(PublicConversationRulesTest, TheLastIdKeyFollowsLoginTypeAndVip)
{
    EXPECT_EQ(Rules::lastIdKey(0, false), Rules::LastIdKey);
    EXPECT_EQ(Rules::lastIdKey(0, true), Rules::LastIdKey);
    EXPECT_EQ(Rules::lastIdKey(1, false), Rules::LastIdKey);
    EXPECT_EQ(Rules::lastIdKey(1, true), Rules::LastIdVipKey);
}

} // namespace
