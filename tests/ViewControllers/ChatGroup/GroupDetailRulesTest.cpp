#include "ViewControllers/ChatGroup/GroupDetailRules.h"

#include "Core/API/Community/GroupInfoReply.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanGroup.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace {

using Rules = GroupDetailRules;

QJsonValue json(const char *text)
{
    return QJsonValue(pf::JsonReader::readObject(QByteArray(text)).value_or(QJsonObject()));
}

ReplyVerdict answered(const QJsonValue &reply, const std::optional<pf::Error> &error = std::nullopt)
{
    return ReplyVerdict(reply, error);
}

TEST(GroupDetailRulesTest, EachStandingHasItsSectionsButtonsAndStatusLine)
{
    struct Case
    {
        int standing;
        QStringList sections;
        QString primary;
        bool quits;
        QString status;
        double footerHeight;
    };
    const Case cases[] = {
        {Rules::NotMember, {QStringLiteral("群成员")}, QStringLiteral("申请加入"), false, QString(), 75},
        {Rules::Member, {QStringLiteral("群成员"), QStringLiteral("群设置")}, QStringLiteral("进群聊天"), true, QString(), 140.5},
        {Rules::Applied, {QStringLiteral("群成员")}, QStringLiteral("申请加入"), false, QStringLiteral("审核中…"), 100},
        {Rules::Refused, {QStringLiteral("群成员")}, QStringLiteral("申请加入"), false, QStringLiteral("被拒绝"), 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.standing);
        EXPECT_EQ(Rules::sectionTitles(c.standing), c.sections);
        const Rules::Footer footer = Rules::footerFor(c.standing);
        EXPECT_EQ(footer.primaryTitle, c.primary);
        EXPECT_EQ(footer.offersQuit, c.quits);
        EXPECT_EQ(footer.statusText, c.status);
        EXPECT_EQ(footer.height, c.footerHeight);
    }
}

TEST(GroupDetailRulesTest, OnlyASuccessfulReplyWithAnIdIsAGroup)
{
    struct Case
    {
        const char *reply;
        const char *groupId; // null: no group
        int standing;
    };
    const Case cases[] = {
        {R"({"id":"g601","name":"云溪新闻爆料群","visible":1,"max":200,"members":4,"push":1})", "g601", Rules::Member},
        {R"({"id":"g602","visible":0,"apply":1})", "g602", Rules::Applied},
        {R"({"code":0,"id":"g603","apply":-1})", "g603", Rules::Refused},
        {R"({"id":7,"apply":0})", "7", Rules::NotMember},
        // Error envelopes and records without an id would show as a nameless group to apply to.
        {R"({"code":1,"message":"群组不存在"})", nullptr, 0},
        {R"({"code":401,"message":"请先登录","id":"g601"})", nullptr, 0},
        {R"({"code":"1","id":"g601"})", nullptr, 0},
        {R"({"name":"无号群","visible":1})", nullptr, 0},
        {R"({"id":"","visible":1})", nullptr, 0},
        {R"({})", nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const auto group = GroupInfoReply::ofReply(json(c.reply), std::nullopt).group;
        if (!c.groupId) {
            EXPECT_EQ(group, nullptr);
            continue;
        }
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->groupId, QString::fromLatin1(c.groupId));
        EXPECT_EQ(group->visibleState(), c.standing);
    }
    EXPECT_EQ(GroupInfoReply::ofReply(QJsonValue(QStringLiteral("g601")), std::nullopt).group, nullptr);
    EXPECT_EQ(GroupInfoReply::ofReply(QJsonValue(), std::nullopt).group, nullptr);
}

TEST(GroupDetailRulesTest, RepliesReadAsPushMemberCountsAndApplyOutcome)
{
    EXPECT_TRUE(GroupInfoReply::ofReply(json(R"({"push":1})"), std::nullopt).pushable);
    EXPECT_TRUE(GroupInfoReply::ofReply(json(R"({"push":true})"), std::nullopt).pushable);
    EXPECT_FALSE(GroupInfoReply::ofReply(json(R"({"push":0})"), std::nullopt).pushable);
    EXPECT_FALSE(GroupInfoReply::ofReply(json(R"({"push":"1"})"), std::nullopt).pushable);
    EXPECT_FALSE(GroupInfoReply::ofReply(json(R"({})"), std::nullopt).pushable);

    JurvanGroup group;
    EXPECT_EQ(Rules::memberListText(group), QStringLiteral("成员列表 0/0"));
    group.currentMember = 4;
    group.maxMember = 200;
    EXPECT_EQ(Rules::memberListText(group), QStringLiteral("成员列表 4/200"));

    const pf::Error dropped = pf::Error::withDescription(QStringLiteral("net"), -1, QStringLiteral("断开"), QString());
    EXPECT_TRUE(Rules::applySucceeded(answered(json(R"({"code":0,"message":"申请已提交"})"))));
    EXPECT_FALSE(Rules::applySucceeded(answered(json(R"({"code":0})"), dropped)));
    EXPECT_FALSE(Rules::applySucceeded(answered(json(R"({"code":2,"message":"群已满"})"))));
    EXPECT_FALSE(Rules::applySucceeded(answered(json(R"({"message":"申请已提交"})"))));
    EXPECT_EQ(Rules::applyFailureText(answered(json(R"({"code":2,"message":"群已满"})"))), QStringLiteral("申请失败\n群已满"));
    EXPECT_EQ(Rules::applyFailureText(answered(json(R"({"code":2,"message":""})"))), QStringLiteral("申请失败"));
    EXPECT_EQ(Rules::applyFailureText(answered(QJsonValue())), QStringLiteral("申请失败"));
}

} // namespace
