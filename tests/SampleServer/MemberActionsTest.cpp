#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <gtest/gtest.h>

namespace {

class MemberActionsTest : public ::testing::Test {
protected:
    int codeOf(const std::string &path, const httplib::Params &form, const httplib::Headers &headers = {})
    {
        return client.postForm(path, form, headers).object().value("code").toInt(-1);
    }

    LocalServer server;
    TestHttpClient client{server.port()};
};

TEST_F(MemberActionsTest, ANewMemberIsSignedInAndCanSignInWithThePhone)
{
    const QJsonObject reply = client.postForm("/api/member/create",
        {{"phone", "13911112222"}, {"password", "river-7"}, {"code", "123456"}, {"nick", "河边人"}}).object();

    ASSERT_EQ(reply.value("code").toInt(-1), 0);
    const std::string token = reply.value("token").toString().toStdString();
    EXPECT_EQ(reply.value("user").toObject().value("name").toString(), "河边人");
    EXPECT_EQ(reply.value("feed").toObject().value("items").toArray().size(), 10);
    EXPECT_EQ(client.get("/api/user/me", {{"token", token}}).object().value("name").toString(), "河边人");
    EXPECT_EQ(client.signIn("13911112222", "river-7").size(), 32u);
    EXPECT_TRUE(client.signIn("13911112222", "yunxi123").empty());
}

TEST_F(MemberActionsTest, RegistrationRefusalsCarryTheMemberCodes)
{
    EXPECT_EQ(codeOf("/api/member/create", {{"phone", "13911112222"}, {"password", "x"}, {"code", "000000"}}), 80);
    EXPECT_EQ(codeOf("/api/member/create", {{"phone", "13905760001"}, {"password", "x"}, {"code", "123456"}}), 79);
    EXPECT_EQ(codeOf("/api/member/create", {{"phone", "13911112222"}, {"code", "123456"}}), 77);
    EXPECT_EQ(codeOf("/api/member/create", {{"password", "x"}, {"code", "123456"}}), 1);
}

TEST_F(MemberActionsTest, BindingAPhoneNeedsASessionAndAFreeNumber)
{
    const httplib::Params binding{{"phone", "13933334444"}, {"code", "123456"}};
    EXPECT_EQ(codeOf("/api/member/bind", binding), 1);

    const httplib::Headers signedIn{{"token", client.signIn("xiaobian")}};
    EXPECT_EQ(codeOf("/api/member/bind", {{"phone", "13905760002"}, {"code", "123456"}}, signedIn), 79);
    EXPECT_EQ(codeOf("/api/member/bind", {{"phone", "13933334444"}, {"code", "000000"}}, signedIn), 80);
    EXPECT_EQ(codeOf("/api/member/bind", binding, signedIn), 0);
    EXPECT_EQ(codeOf("/api/member/bind", binding, signedIn), 0) << "binding one's own number again";
}

TEST_F(MemberActionsTest, ASocialAccountThatBindsItsPhoneGetsAFreshSession)
{
    const std::string social =
        client.postForm("/api/user/bind", {{"provider", "15"}, {"openId", "qq-1"}}).object().value("token").toString().toStdString();
    const QJsonObject reply = client.postForm("/api/member/bind",
        {{"phone", "13955556666"}, {"code", "123456"}, {"targetId", "13955556666"}}, {{"token", social}}).object();

    ASSERT_EQ(reply.value("code").toInt(-1), 0);
    EXPECT_NE(reply.value("token").toString().toStdString(), social);
    EXPECT_EQ(reply.value("user").toObject().value("userId").toInt(), 2008);
    EXPECT_EQ(reply.value("user").toObject().value("phone").toString(), "13955556666");
}

} // namespace
